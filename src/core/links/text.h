#pragma once
// Text and the HUD as the core needs them: the save-slot screen looks up its captions, a dialog
// window hides the HUD, and the game manager closes or configures an open message box. The
// text folder implements TextLink (start-up connects it); message boxes implement LevelMessage
// beside their own class and are found on their object.
#include <string>

namespace engine {
class GameObject;
}

class TextLink {
  public:
    virtual ~TextLink() = default;
    // LocalizedTextDatabase.GetText(key) of the database on `database`.
    virtual std::string GetText(engine::GameObject& database, const std::string& key) = 0;
    // HUD.Instance.Hide(), when there is a HUD.
    virtual void HideHud() = 0;
};

// An open message box (GameMessage).
class LevelMessage {
  public:
    virtual ~LevelMessage() = default;
    virtual void EndMessage() = 0;
    // Closing the box leaves the game paused.
    virtual void SetDontUnpauseOnClose(bool value) = 0;
};
