#pragma once
// The wood boss climbs the shaft ahead of the rising saws, leaping from ledge to ledge: eight
// downward rays across the shaft find a ledge above it, it glides there in a straight line,
// pulls itself up and looks about, and waits for the hero to come up (or the saws to come near)
// before it leaps on. Each stomp adds a leap to its turns; four defeat it, and so does dropping
// out of the bottom of the view while it has more than one hit left.
#include "enemies/enemy.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
}

class BossSceneBehavior;
class RisingBuzzSaws;

class BossWood : public Enemy {
  public:
    int hits = 4;
    float speed = 2.2f;
    Clip idle, crouch, jump, climb, walljump, lookLeft, lookBelow, lookRight, die;
    Sound squishBoss;
    int numJumps = 1;
    int jumpNum = 0;
    float jumpSpeed = 7.3f;
    float jumpTime = 0.35f;
    float climbTime = 0.18f;
    engine::Vector2 jumpFrom;
    engine::Vector2 jumpTo;
    bool wallJump = false;
    engine::Vector2 wallJumpLoc;
    float timer = 0;
    engine::Ref<BossSceneBehavior> bossBehavior;
    engine::Ref<RisingBuzzSaws> risingBuzzSaws;
    engine::Ref<engine::GameObject> saw;

    BossWood() = default;
    BossWood(const BossWood&) = default;

    void Awake() override;
    void Start() override;
    void Spring(engine::Component* springRef) override;
    void States() override;
    void Squish(engine::Transform* t) override;

    void ChooseDestination(float widenSearch);
    void SetupJump();
    void ChooseLook();
    void DarwPoint(engine::Vector2 pos, int color, float dist);
    void StartJump();
    void Jump();

    // The x of the i-th ledge ray (0 to 7).
    static float RayX(int i);

  private:
    engine::Routine RecusiveLedgeSearch(float widenSearch);
    void TakeSaws();
    void EnableSaws(bool on);
    bool Playing(const Clip& clip) const;
    // Share of a glide of `total` seconds done with `left` to go; a glide of no time is done.
    static float Done(float total, float left);
};
