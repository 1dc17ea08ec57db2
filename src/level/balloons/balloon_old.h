#pragma once
// The pendulum balloon: placed in a level, it takes the hero the moment it starts, draws him up
// under itself on a short string of four segment sprites and swings him to and fro on eased
// half swings whose amplitude shrinks by a friction factor down to a minimum. The balloon stays
// where it was placed; it goes when the hero dies or enters the second-chance bubble.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class BalloonOld : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    static constexpr int kSegments = 4;

    engine::Vector2 stringOriginOffset{0, -0.5f};
    float stringLength = 0.5f;
    std::shared_ptr<engine::Sprite> stringSprite;
    Clip whipSwing;
    float minSwingAngle = 0;
    Sound whipRepeatingSnd;
    int whipSwingSlot = 4;
    float swingTime = 0.75f;
    float swingFriction = 0.8f;
    float repositionTime = 0.25f;
    float reduceSpriceAngles = 22;
    bool active = false;
    bool lached = false;
    std::string state = "initial";
    engine::Vector2 attachPt, endPt;
    std::vector<engine::Ref<engine::GameObject>> segemnts;
    std::vector<engine::Ref<engine::SpriteRenderer>> segemntsSr;
    float timer = 0, percent = 0, lastPercent = 0;
    float repositionTimer = 0, reposPercent = 0;
    engine::Vector2 initalPlayerPos;
    bool backswing = false;
    float swingMaxDeg = 0;
    bool firstSwing = true;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    BalloonOld() = default;
    BalloonOld(const BalloonOld&) = default;

    void Start() override;
    void Update() override;

    void Swing();
    void PositionSegments();

  private:
    engine::Vector2 HeroPos() const;
    void PutHero(engine::Vector2 at);
};

// The text of the amplitude's log line: the number, then " max deg".
std::string MaxDegLine(float swingMaxDeg);
