#pragma once
// An in-level message window. For now only closing it: the rest of the window (its text, its
// timing, the hero's cheer) comes with the text subsystem.
#include "core/links/text.h"
#include "engine/object/component.h"

class GameMessage : public engine::Component, public LevelMessage {
  public:
    // Closing the window leaves the pause on.
    bool dontUnpauseOnClose = false;

    // Clears the game manager's open message; unless dontUnpauseOnClose, un-pauses (time scale 1)
    // and shows the HUD again; destroys the window.
    void EndMessage() override;
    void SetDontUnpauseOnClose(bool value) override { dontUnpauseOnClose = value; }
};
