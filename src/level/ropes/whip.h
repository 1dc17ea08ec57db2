#pragma once
// The whip the whip tool makes at a hook: the hero winds up, throws the whip to the hook, is
// pulled onto a circle round it and swings to and fro on eased half swings of fixed length whose
// amplitude shrinks at every pass through the bottom. It is a scripted pendulum, not physics,
// drawn as a row of segment sprites turned in fixed steps; letting go flings the hero off with
// the swing's speed plus a jump, and destroys the whip.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "tools/held/held_tool_links.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class Whip : public engine::Component, public ToolWhip {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::GameObject> attachObj;
    engine::Vector2 attachPt;
    engine::Vector2 endPt;
    float whipLength = 3;
    std::shared_ptr<engine::Sprite> whipSprite;
    float segmentLength = 0.25f;
    Clip hamWhipA, hamWhipB, whipSwing;
    float addedJumpY = 2;
    float addedJumpX = 1;
    float jumpVelocityMultiplier = 5;
    float minSwingAngle = 0;
    engine::Ref<engine::GameObject> whipHitParticle;
    Sound startWhip, whipRepeatingSnd, whipChangeDirectionSnd;
    float _lastSwingSign = 0;
    std::vector<engine::Ref<engine::GameObject>> segemnts;
    std::vector<engine::Ref<engine::SpriteRenderer>> segemntsSr;
    std::string state = "initial";
    float timer = 0;
    float percent = 0;
    bool lached = false;
    engine::Vector2 thowPt;
    float preWhipTime = 0.2f;
    float whipThrowTime = 0.2f;
    float attachHitstop = 0.15f;
    float shakeDir = 1;
    bool grounded = true;
    float repositionTime = 0.25f;
    engine::Vector2 initalPlayerPos;
    float repositionTimer = 0;
    float reposPercent = 0;
    float swingTime = 0.75f;
    bool backswing = false;
    float swingMaxDeg = 0;
    engine::Vector2 swingVelocity;
    float swingFriction = 0.8f;
    float lastPercent = 0;
    engine::Vector2 lastCirclePos;
    bool firstLastCircle = false;
    float reduceSpriceAngles = 22;
    bool firstSwing = true;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    int whipSwingSlot = 4;

    Whip() = default;
    Whip(const Whip&) = default;

    void Start() override;
    void Update() override;

    void AttachTo(engine::GameObject& hook) override;
    void Release() override;

    void PositionSegment(float p, int k);
    void PositionSegments();
    void ShowSegments();
    void Swing();

  private:
    void PreLatch();
    void Latch();
    void Latched();
    engine::Vector2 HeroPos() const;
    void PutHero(engine::Vector2 at);
    // The point on the swing circle, below the hook at `whipLength`, for the hero at `from`.
    engine::Vector2 CirclePoint(engine::Vector2 from) const;
    int PlaySound(const Sound& clip, float pitchVar, float volVar, bool loop, int slot);
    bool HeroGone() const;

    bool built_ = false;
};
