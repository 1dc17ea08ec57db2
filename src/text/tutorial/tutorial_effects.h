#pragma once
// The tutorial scenes' marker and settings, and their small timed effects: fades on real or
// game time and a ship that sails right.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

// Present in tutorial scenes only.
class TUTORIAL : public engine::Component {
  public:
    static inline engine::Ref<TUTORIAL> Instance;
    void Awake() override;
    void OnDestroy() override;
};

// Tools can be placed only while time is frozen, while this is on.
class TutorialLevel : public engine::Component {
  public:
    engine::Ref<GameManager> gm;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Fades to white on real time after `preActive` seconds and, with useTrigger, the hero's
// entering.
class TutorialWhiteOut : public engine::Component {
  public:
    float whiteTime = 3;
    float preActive = 1.5f;
    float timer = 0;
    bool triggered = false;
    bool soundPlayed = false;
    bool useTrigger = true;
    engine::Color startColor{1, 1, 1, 0};
    engine::Color endColor{1, 1, 1, 1};
    std::shared_ptr<engine::AudioClip> sound;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<Player> player;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};

// Black, then a quick fade to clear on real time; then it removes itself.
class BlackIn : public engine::Component {
  public:
    engine::Color startColor{0, 0, 0, 1};
    engine::Color endColor{0, 0, 0, 0};
    float wait = 0.25f;
    float fadeTime = 0.1f;
    float timer = 0;
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
    void Update() override;
};

// Blends its renderer's colour over game time after a delay, then switches itself off.
class ColorOverTime : public engine::Component {
  public:
    engine::Color startColor;
    engine::Color endColor;
    float totalTime = 1;
    float initalDelay = 0;
    float timer = 0;
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void Update() override;
};

class TutorialPirateShip : public engine::Component {
  public:
    float speed = 1;  // units a second
    void Update() override;
};
