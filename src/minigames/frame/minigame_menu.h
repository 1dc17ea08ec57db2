#pragma once
// The start menu of a minigame scene (play, instructions, scores, leave) and the two flags
// through which the menu side asks the scene's game manager to start or abandon a round: the
// menu side sets them, only the manager clears them, at the start of its frame step.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class GameManager;

class MinigameMenu : public engine::Component {
  public:
    // The menu's visible content, switched off while the game is paused so the pause menu is
    // drawn alone.
    engine::Ref<engine::GameObject> content;
    static inline engine::Ref<MinigameMenu> Instance;
    // Abandon the running round (set by the pause menu's end entry).
    bool endGameRequest = false;
    bool hidden = false;
    // Entries ignore activation while it is above 0; runs on game time.
    float noClickTimer = 0;
    float noClickTime = 0.15f;
    std::shared_ptr<engine::AudioClip> menuMusic;
    engine::Ref<GameManager> gm;

    // Registers the scene's menu, shows it at the origin and starts its music.
    void Awake() override;
    void Update() override;

    // When hidden: back to the origin with a fresh cool-down, and after a round its music.
    void Show(bool postGame);
    void Hide();
    // The menu music, left alone when it already plays at normal speed.
    void PlayMenuMusic();
    bool ClickOk() const { return noClickTimer <= 0; }
};

// MinigameMenu.Instance exists (the touch gear opens the minigame pause menu then).
bool MinigameMenuPresent();
