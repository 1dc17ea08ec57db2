// The shared boss states, run by a boss whose state routine hands over to BossSceneBehavior at
// its end (as the later bosses do), standing in the shipped boss scene; and the fight camera.
#include "boss_world.h"
#include "bosses/sequencer/boss_camera_setup.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "core/camera/camera_man.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

namespace boss_test {
namespace {

// Sixty steps make one second, so the 3 * kSecond expected of the dizzy spell is 180 steps.
constexpr int kSecond = 60;

// An enemy with no states of its own: whatever happens to its state string in these tests comes
// from the shared behaviour or from the test itself.
class SequencedBoss : public Enemy {
  public:
    // The component is looked up on each call, so the boss simply does nothing while it has no
    // BossSceneBehavior.
    void States() override {
        if (auto* b = GetComponent<BossSceneBehavior>()) b->BossBehavior();
    }
};

class SequencerTest : public BossWorld {
  protected:
    // A boss of the shared states beside the shipped first boss, which is put out of the way.
    SequencedBoss* MakeBoss(Vector2 feet) {
        // The scene's first boss supplies the sprite, collision mask, clips and particle, so
        // StartFight must have run before this.
        BossFirst* first = Boss();
        EXPECT_NE(first, nullptr);
        auto* shared = first->GetComponent<BossSceneBehavior>();
        // The first boss is switched off, not destroyed, which is why its components can still be
        // read below.
        first->gameObject().SetActive(false);
        engine::GameObject* go = engine::GameObject::Create("Shared Boss");
        go->tag = "Enemy";
        go->SetLayer(engine::Layers::NameToLayer("Enemies"));
        go->transform().SetPosition({feet.x, feet.y, 0});
        go->AddComponent<engine::SpriteRenderer>()->sprite =
            first->GetComponent<engine::SpriteRenderer>()->sprite;
        go->AddComponent<engine::Animator>();
        auto* body = go->AddComponent<engine::BoxCollider2D>();
        body->SetSize({0.875f, 0.75f});
        // Half the height of 0.75 as offset puts the bottom of the box on the object's position,
        // so `feet` really is where the boss stands.
        body->SetOffset({0, 0.375f});
        auto* e = go->AddComponent<SequencedBoss>();
        e->collisionMask = first->collisionMask;
        e->activeImmediatly = true;
        e->activateRange = {14, 8};
        e->state = "idle";
        auto* b = go->AddComponent<BossSceneBehavior>();
        b->defeated = shared->defeated;
        b->defeated2 = shared->defeated2;
        b->stand = shared->stand;
        b->jump = shared->jump;
        b->dizzyParticle = shared->dizzyParticle;
        behavior = b;
        return e;
    }
    int Loads(const engine::LogCapture& log) const {
        int n = 0;
        // rfind with position 0 matches only at the start of a line, so a line that merely
        // mentions the text further on is not counted.
        for (const auto& l : log.lines())
            if (l.text.rfind("loading: {Boss1Defeat}", 0) == 0) ++n;
        return n;
    }
    // Set by MakeBoss and null until then.
    BossSceneBehavior* behavior = nullptr;
};

TEST_F(SequencerTest, TheBossWaitsForBattleUntilItsRangeWakesIt) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    SequencedBoss* boss = MakeBoss({10, 1.5f});
    Steps(2);
    boss->state = "fightintro end";
    Hero().state = "bigfall";
    Steps(kSecond);
    EXPECT_EQ(boss->state, "fightintro end") << "a hero still falling keeps the fight from starting";
    // Shrinking the range before the hero walks lets the intro end without waking the boss at
    // once.
    boss->activateRange = {0.5f, 0.5f};  // the hero is out of reach
    Hero().state = "walk";
    Steps(2);
    EXPECT_EQ(boss->state, "wait for battle");
    // Entering the wait clears both flags, so from here on only the hero coming into range can
    // start the fight. The full second that follows shows that time alone does not.
    EXPECT_FALSE(boss->activated);
    EXPECT_FALSE(boss->activeImmediatly);
    Steps(kSecond);
    EXPECT_EQ(boss->state, "wait for battle");
    boss->activateRange = {14, 8};
    Steps(3);
    EXPECT_EQ(boss->state, "normal");
}

TEST_F(SequencerTest, TheDefeatAsksForTheCutsceneOnceWhenTheDizzySpellEnds) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    SequencedBoss* boss = MakeBoss({10, 1.5f});
    Steps(10);
    // The capture starts after the boss has settled, so only loads asked for during the defeat are
    // counted.
    engine::LogCapture log;
    boss->state = "defeated1";
    ASSERT_GT(StepUntil([&] { return boss->state == "defeated3"; }), 0);
    EXPECT_TRUE(behavior->startDefeat);
    const int dizzy = StepUntil([&] { return gm->levelTransitioning; });
    EXPECT_NEAR(dizzy, 3 * kSecond, 2);
    EXPECT_EQ(boss->state, "defeated4");
    // The transition is already under way here, so this second request must add no further load to
    // the log.
    behavior->LoadCuscene();
    Steps(2 * kSecond);
    EXPECT_EQ(Loads(log), 1);
}

TEST_F(SequencerTest, ABossThatNeverLandsLeavesByTheSafetyTimer) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    SequencedBoss* boss = MakeBoss({10, 6});
    Steps(2);
    // Held in the air without gravity or speed, the boss never gets the landing that the normal
    // course of the defeat waits for.
    boss->useGravity = false;
    boss->velocity = Vector2::zero();
    engine::LogCapture log;
    boss->state = "defeated1";
    const int left = StepUntil([&] { return gm->levelTransitioning; });
    EXPECT_NEAR(left, 5.5f * kSecond, 2);
    EXPECT_EQ(boss->state, "defeated4");
    // Once the timer has fired it holds exactly -10. The two seconds that follow check that it
    // does not fire a second time.
    EXPECT_FLOAT_EQ(behavior->defeatTimer, -10);
    Steps(2 * kSecond);
    EXPECT_EQ(Loads(log), 1);
}

TEST_F(SequencerTest, TheFightCameraSharesByDistance) {
    struct {
        // The share stays at 0.5 up to distance 3 and falls evenly to 0.1 over the next 10 units.
        // At 8, half of that way is done: 0.5 - 0.4 * 5 / 10 = 0.3.
        float distance, share;
    } rows[] = {{0, 0.5f}, {3, 0.5f}, {8, 0.3f}, {13, 0.1f}, {30, 0.1f}};
    for (const auto& r : rows)
        EXPECT_NEAR(BossCameraSetup::ShareAt(r.distance, 0.5f, 0.1f, 3, 10), r.share, 1e-5f)
            << r.distance;

    ASSERT_NO_FATAL_FAILURE(StartFight());
    auto* setup = engine::FindObjectOfType<BossCameraSetup>();
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(setup->introMode);
    BossFirst* boss = Boss();
    // With both flags cleared and a tiny range the boss stays asleep, so it does not walk off and
    // change the distance before the camera is read.
    boss->activated = false;
    boss->activeImmediatly = false;
    boss->activateRange = {0.1f, 0.1f};
    Vector3 h = Hero().transform().position();
    // Eight units apart should give the 0.3 worked out in the table above, this time through the
    // running scene.
    boss->transform().SetPosition({h.x + 8, boss->transform().position().y, 0});
    Hero().state = "fullstopped";
    rt.Step();
    EXPECT_NEAR(setup->percent, 0.3f, 0.02f);
    EXPECT_NEAR(gm->cameraMan->lookBetweenPercent, 0.3f, 0.02f);
}

}  // namespace
}  // namespace boss_test
