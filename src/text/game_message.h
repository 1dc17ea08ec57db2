#pragma once
// An in-level message window. For now only what its closing does (the pause, the HUD, the
// hero's cheer, a cursor it showed); its text and timing come with the text subsystem.
#include "core/links/text.h"
#include "engine/object/component.h"

class GameMessage : public engine::Component, public LevelMessage {
  public:
    // Closing the window leaves the pause on.
    bool dontUnpauseOnClose = false;
    // The hero cheers when the window closes.
    bool doGanbare = true;
    // Show a hidden cursor while the window is up and hide it again after.
    bool remeberIfCursorIsHidden = false;
    // The window showed a hidden cursor.
    bool cursorHidden = false;

    void Start() override;

    // Clears the game manager's open message; unless dontUnpauseOnClose, un-pauses (time scale 1)
    // and shows the HUD again; the hero cheers (doGanbare); a cursor the window showed is hidden
    // again; destroys the window.
    void EndMessage() override;
    void SetDontUnpauseOnClose(bool value) override { dontUnpauseOnClose = value; }
};
