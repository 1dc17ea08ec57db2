#pragma once
// Small effects of the minigame tables and captions: the endless hop of a new score's digit,
// the rainbow cycle of a sprite, and the game-over caption that drops in and bounces to rest.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class GameManager;

// With the defaults each hop leaves at 1.75 units/s against 15 units/s², rises about 0.1 units
// and lasts about 0.23 s.
class ScoreBounce : public engine::Component {
  public:
    float delay = 1;
    float bouncePower = 3.5f;
    float gravity = 30;
    float velocity = 0;
    float bounceMod = 0.5f;
    engine::Vector2 origin;

    void Update() override;
    // Rests at the current local position and waits `delay` seconds before the first hop.
    void Setup(float wait);
};

// The hue rises from 0 to 1 over one unit of game time × Speed and falls back over the next.
class ColorRainbow : public engine::Component {
  public:
    float Speed = 1;
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void Update() override;

    static float Hue(float gameTime, float speed);
    // Saturation and value 1, alpha 1.
    static engine::Color HueColor(float hue);
};

// Keeps bouceVal of its speed at each bounce, mirrored above y = 0, and comes to rest at the
// origin once a bounce leaves it slower than 0.6 units/s.
class GameOverText : public engine::Component {
  public:
    float gravity = 15;
    float bouceVal = 0.55f;
    float velocity = 0;  // downward
    bool bouncing = false;
    engine::Vector2 disabledPos;
    std::shared_ptr<engine::AudioClip> bounceSound;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;

    // Drops the caption in from (0, 6).
    void Begin();
    // Parks it where it stood before its first frame.
    void Reset();
};
