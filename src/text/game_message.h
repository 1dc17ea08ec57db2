#pragma once
// The in-level message window. Once `readyToDisplay` (and no level transition runs) it pauses
// play, opens with a sprite-mask wipe, has its CutsceneText write the localised message, stays
// `messageTime` seconds after the text is complete (-1: until someone ends it), closes with
// the wipe reversed and hands the hero back with a cheer. Everything runs on real time.
#include <memory>
#include <string>

#include "core/links/text.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

class CutsceneText;
class GameCursor;
class GameManager;
class StayOnObjectXY;

class GameMessage : public engine::Component, public LevelMessage {
  public:
    std::string textFile;
    std::string textKey, textKeyMouse, textKeyTouch;
    bool readyToDisplay = true;
    std::string message, mouseModMessage, touchModMessage;
    bool alternateMessageForMouseMode = false;
    engine::Ref<CutsceneText> text;
    bool messageStarted = false;
    bool messageOpen = false;
    bool messageClosing = false;
    // The hero cheers when the window closes.
    bool doGanbare = true;
    engine::Ref<engine::SpriteRenderer> messageBg;
    std::shared_ptr<engine::AudioClip> openMessageBoxSound;
    // A window with this key shows once per run of the game.
    std::string showTextOnceKey;
    float maskOpenTime = 0.5f;
    float messageTime = 5;
    // Show a hidden cursor while the window is up and hide it again after.
    bool remeberIfCursorIsHidden = false;
    // Closing the window leaves the pause on.
    bool dontUnpauseOnClose = false;
    float timer = 0;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::SpriteMask> spriteMask;
    engine::Ref<GameCursor> cursor;
    // The window showed a hidden cursor.
    bool cursorHidden = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartMessage();
    // Clears the game manager's open message; unless dontUnpauseOnClose, un-pauses (time scale 1)
    // and shows the HUD again; the hero cheers (doGanbare); a cursor the window showed is hidden
    // again; destroys the window.
    void EndMessage() override;
    void SetDontUnpauseOnClose(bool value) override { dontUnpauseOnClose = value; }
    void SetLinkToMessage(GameMessage* other);

  protected:
    // The general per-frame step.
    void Step();
    void SetCutoff(float value);
};

// Held back when the level was resumed from a checkpoint (careAboutCpLevel).
class GameMessageTutorialA : public GameMessage {
  public:
    bool careAboutCpLevel = true;
    void Start() override;
};

// Shown only after a checkpoint resume; `readyToDisplay` is false in its template.
class GameMessageTutorialB : public GameMessage {
  public:
    engine::Ref<StayOnObjectXY> stay;
    void Update() override;
};
