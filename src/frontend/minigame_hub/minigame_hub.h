#pragma once
// The way to the minigames on the world map: the satellite that shows once enough levels are
// open and opens the window, the window's game cards (a locked card costs carrots, an unlocked
// one loads its game) and the window's exit button.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameCursor;
class GameManager;
class LevelInfoBar;
class LevelUnlocker;
class MinigameWindow;
class Number;
class WorldMapController;

class MinigameSatellite : public engine::Component {
  public:
    std::shared_ptr<engine::AnimationClip> visual;
    int32_t unlocksAt = 1;
    int32_t totalCarrots = 0;
    float maxAmp = 0.025f;
    float minAmp = 0.1f;
    float maxFrq = 3;
    float minFrq = 1;
    float selectRadius = 0.5f;
    bool changeCursor = true;
    engine::Ref<MinigameWindow> minigameWindow;
    bool selected = false;
    engine::Vector2 initial;
    engine::Vector2 waver;
    float xAmp = 0;
    float xFrq = 0;
    float yAmp = 0;
    float yFrq = 0;
    bool hidden = false;
    engine::Vector2 smoothToLoc;

    void Start() override;
    void Update() override;

    int GetTotalCarrots();
    void Click();

  private:
    void Shift(float dx);
};

class MinigameCard : public engine::Component {
  public:
    std::string gameName;
    int32_t gameNum = 0;
    std::string gameScene;
    bool unlocked = false;
    std::shared_ptr<engine::Sprite> unlockedArt;
    std::shared_ptr<engine::AnimationClip> unlockedAnim;
    engine::Ref<engine::GameObject> unlockParticleEffect;  // template
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> gameSR;
    engine::Ref<engine::SpriteRenderer> shineSR;
    engine::Ref<engine::GameObject> unlockedGameSparkles;  // template
    engine::Ref<engine::GameObject> gameSparkles;
    engine::Ref<engine::GameObject> silouette;
    int32_t cost = 16;
    engine::Ref<Number> costNum;
    std::shared_ptr<engine::AudioClip> cantAffordSound;
    engine::Vector2 boundsSize{2, 2.5f};  // the hit area; its centre follows the card
    engine::Bounds bounds;
    bool over = false;
    std::array<std::string, 4> nameNameKeys{"GameA", "GameB", "GameC", "GameD"};
    engine::Ref<MinigameWindow> window;

    void Start() override;
    void Update() override;

    void CheckIfUnlocked();
    void CheckMouseInterract();
    void MouseOver();
    void MouseOut();
    bool WasPressed() const;
    void Click();
    void EnterScene();
    void Unlock();
    void UnlockedArt();

    // The game's unlock flag of GameManager for a card number, or null outside 0..3.
    static bool* UnlockFlag(GameManager& gm, int gameNum);
};

class ExitMinigameScreenButton : public Button {
  public:
    engine::Vector3 normalPos;
    engine::Ref<WorldMapController> wmc;
    bool allowExitWithBButton = true;
    engine::Ref<MinigameWindow> minigameWindow;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;
};
