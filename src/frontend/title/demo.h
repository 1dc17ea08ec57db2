#pragma once
// The demo edition: the same game started at the "Demo" scene, whose DemoMode sets the demo
// flag and goes on to the logos. Small components keep objects by edition; the pause button
// opens the exit dialog; the thank-you screen records the win and brings in its buttons.
#include <memory>

#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

class GameManager;
class GameText;
class Level;
class PlayerInputs;

class DemoMode : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
};

class DemoWorld : public engine::Component {
  public:
    std::string currentWorld = "Grassy Zone";

    void Awake() override;
};

class DemoFlag : public engine::Component {
  public:
    void Start() override;
};

class HideDemoButtons : public engine::Component {
  public:
    void Awake() override;
};

class QuitDemo : public Button {
  public:
    void ButtonActivate() override;
};

class ExitListener : public engine::Component {
  public:
    engine::Ref<GameManager> gm;
    PlayerInputs* playerInputs = nullptr;

    void Update() override { ExitListen(); }
    void ExitListen();
};

class DemoEnd : public engine::Component {
  public:
    int stage = 0;
    float stageTime = 0;
    engine::Ref<engine::GameObject> thankYouText;
    engine::Ref<engine::GameObject> blackbar;
    engine::Ref<GameText> greaterAdventureA;
    engine::Ref<GameText> greaterAdventureB;
    std::shared_ptr<engine::AudioClip> music;
    engine::Ref<engine::GameObject> eShop;
    engine::Ref<engine::GameObject> wishlist;
    engine::Ref<engine::GameObject> twitter;
    engine::Ref<engine::GameObject> feedback;
    engine::Ref<engine::GameObject> quit;
    engine::Ref<Level> lastLevel;
    engine::Vector2 eShopGoalPos{0, -1.33f};
    engine::Vector2 wishlistGoalPos{-1.65625f, -1.21875f};
    engine::Vector2 twitterGoalPos{0, -2.5f};
    engine::Vector2 feedbackGoalPos{1.65625f, -1.21875f};
    engine::Vector2 quitPos{4.0625f, -3.25f};
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void SaveLevelCompleted();
    void SaveWorldsCompleted();
    void NextStage(float wait);

  private:
    void Spring(engine::GameObject* button, engine::Vector2 goal);
};
