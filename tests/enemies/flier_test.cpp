// The fliers: the crow's rise, hover and dive, the parrot on a turning stage, the bomber's bombs
// and hum, and the dart that flies through clouds and ropes but breaks on walls.
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/links/hero_links.h"
#include "enemies/birds/birds.h"
#include "enemies/bombers/bombers.h"
#include "enemy_world.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/time.h"

namespace enemy_test {
namespace {

// A stand-in turning stage: the container the parrot reads.
class TestStage : public engine::Component, public HeroRotatingLevel {
  public:
    // Set by the test before the parrot's first frame.
    engine::Transform* container = nullptr;
    engine::Transform* RotationContainer() const override { return container; }
};

// Adds a working audio manager to the enemy world, needed for the bomber's hum, and ground wide
// enough for the hero to be moved far from a flier.
class FlierTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        am = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        am->SetupAudioManager();
        gm->am = am;
        Ground({-40, -1}, {40, 0});
        hero = MakeHero({0, 0});
        hero->state = "fullstopped";
    }
    Player* hero = nullptr;
    AudioManager* am = nullptr;
};

// Follows the crow through its states in order: perched, rising, hovering, diving, gone. Each wait
// has a frame limit, so a stuck state shows up in the checks after it instead of hanging the test.
TEST_F(FlierTest, TheCrowRisesHoversAndDivesOnOneLineUntilTenUnitsOff) {
    auto* crow = MakeEnemy<EnemyCrow>({-3, 3});
    crow->useGravity = false;
    crow->startPearched = true;
    // Facing away from the hero at first, so the turn checked below has to come from the crow.
    crow->facing = -1;
    // With nothing to collide with, the dive can go on through the ground until distance ends it.
    crow->collisionMask = {};
    rt.Step();  // starts perched, turned to the hero on its right
    EXPECT_EQ(crow->state, "pearched");
    EXPECT_GT(crow->facing, 0);
    crow->activated = true;
    rt.Step();
    EXPECT_EQ(crow->state, "fly up");
    FramesUntil([&] { return crow->state == "pause"; }, 100);
    EXPECT_NEAR(crow->transform().position().y, 4, 0.05f);  // 1 s at 1 unit a second
    Vector3 hover = crow->transform().position();
    FramesUntil([&] { return crow->state == "fly at player"; }, 100);
    EXPECT_NEAR((crow->transform().position() - hover).magnitude(), 0, 1e-4);
    // Taken before the hero moves. From about (-3, 4) to (0, 0) the direction is about (0.6,
    // -0.8), and each later step must match it.
    Vector2 line = (Vector2(hero->transform().position()) - Vector2(hover)).normalized();
    hero->transform().SetPosition({1, 0, 0});  // he moves on: the crow keeps its line
    float lastSpeed = 0;
    for (int i = 0; i < 30; ++i) {
        Vector3 before = crow->transform().position();
        rt.Step();
        Vector2 step = Vector2(crow->transform().position() - before);
        EXPECT_NEAR(step.normalized().x, line.x, 1e-3);
        // The dive may speed up or hold its speed but must not slow down.
        EXPECT_GE(step.magnitude(), lastSpeed);
        lastSpeed = step.magnitude();
    }
    // Where it was last seen: it is gone at the end of the frame that removes it.
    const engine::Ref<engine::GameObject> alive = &crow->gameObject();
    Vector3 last = crow->transform().position();
    FramesUntil(
        [&] {
            // The reference turns empty once the object is gone, so it is tested before the
            // position is read.
            if (!alive || alive->destroyRequested()) return true;
            last = alive->transform().position();
            return false;
        },
        600);
    EXPECT_FALSE(alive);
    // The position is from the last frame the crow was seen, up to one step short of the limit,
    // hence the wide tolerance.
    Vector2 off = Vector2(last) - Vector2(hero->transform().position());
    EXPECT_NEAR(off.magnitude(), 10, 0.2f);
}

TEST_F(FlierTest, TheParrotStaysUprightOnATurningStageAndSleepsOnlyWhenItsPathIsOutOfView) {
    engine::GameObject* stageObj = engine::GameObject::Create("Stage");
    engine::GameObject* container = engine::GameObject::Create("Container");
    stageObj->AddComponent<TestStage>()->container = &container->transform();
    auto* p = MakeEnemy<EnemyParrot>({0, 0});
    p->gameObject().transform().SetParent(&container->transform(), false);
    // Alone this point is far outside the view, which reaches 5 units to each side; with the
    // container at -12 it comes to x = 0, y = 2.
    p->transform().SetLocalPosition({12, 2, 0});
    p->useGravity = false;
    p->collisionMask = {};
    p->vertical = false;
    p->amplitude = 1;
    p->speed = 1;
    // The container has moved the parrot into view; then it turns.
    container->transform().SetPosition({-12, 0, 0});
    rt.Step();
    rt.Step();
    EXPECT_TRUE(p->activated);
    // Turning by 10 degrees about (-12, 0) lifts the placed point to about y = 4.05, above the
    // view's top at 3. Staying awake therefore has to depend on the path and not on that point.
    container->transform().SetEulerAngles({0, 0, 10});
    rt.Run(10);
    EXPECT_TRUE(p->activated) << "its path is in view, though its placed point is not";
    // The world angle stays 0 under a turned parent, so the parrot must cancel the container's
    // turn.
    EXPECT_NEAR(p->transform().eulerAngles().z, 0, 1e-2);
    // The container carries the path far away: the parrot goes back to its start and sleeps.
    container->transform().SetPosition({40, 0, 0});
    rt.Step();
    EXPECT_FALSE(p->activated);
    // Compared in local space, because the start point travels with the container.
    EXPECT_NEAR(p->transform().localPosition().x, 12, 0.05f);
}

TEST_F(FlierTest, TheParrotHangsStillWhileTheHeroIsOff) {
    auto* p = MakeEnemy<EnemyParrot>({1, 2});
    p->useGravity = false;
    p->collisionMask = {};
    p->activeImmediatly = true;
    // Lets the flight get under way, so that holding still afterwards is a real change.
    rt.Run(5);
    hero->SetEnabled(false);
    Vector3 at = p->transform().position();
    // The phase must stop along with the position, or the parrot would jump along its path when
    // the hero returns.
    float phase = p->sinTime;
    rt.Run(20);
    EXPECT_EQ(p->transform().position(), at);
    EXPECT_FLOAT_EQ(p->sinTime, phase);
    hero->SetEnabled(true);
}

TEST_F(FlierTest, TheBomberDropsAtOnceThenEveryCooldownAndGoesLeftFarBehindWithItsHum) {
    auto* b = MakeEnemy<EnemyBomber>({0.2f, 4});
    b->useGravity = false;
    b->collisionMask = {};
    // Standing still keeps the bomber 0.2 units from the hero, inside its range of 1, so just the
    // cooldown decides when bombs fall.
    b->speed = 0;
    b->xRange = 1;
    b->activeImmediatly = true;
    b->bomb = Effect("Bomb");
    b->loopFlyingSound =
        std::make_shared<engine::AudioClip>("hum", 1, 1000, std::vector<int16_t>(50000, 1));
    rt.Step();  // wakes
    rt.Step();
    // Counts the copies by name; the inactive template is called plain "Bomb" and is left out.
    auto bombs = [] {
        int n = 0;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == "Bomb(Clone)") ++n;
        return n;
    };
    EXPECT_EQ(bombs(), 1) << "at once";
    // At sixty frames a second 2.5 s is 150 frames, so these two runs stop shortly before and
    // shortly after the second drop.
    rt.Run(140);
    EXPECT_EQ(bombs(), 1);
    rt.Run(20);
    EXPECT_EQ(bombs(), 2) << "after 2.5 s";
    ASSERT_TRUE(b->soundOn);
    EXPECT_TRUE(am->IsPlaying(b->slot));
    // Puts the bomber 18.3 units to the hero's left.
    hero->transform().SetPosition({18.5f, 0, 0});
    const engine::Ref<engine::GameObject> alive = &b->gameObject();
    // Copied beforehand, because the bomber may no longer exist after the next frame.
    const auto slot = b->slot;
    rt.Step();
    EXPECT_TRUE(!alive || alive->destroyRequested());
    EXPECT_FALSE(am->IsPlaying(slot)) << "its hum stops with it";
}

TEST_F(FlierTest, ABomberWithoutABombDropsNothingAndHasTheSmallerTrigger) {
    auto* b = MakeEnemy<EnemyBomber>({0, 4});
    b->useGravity = false;
    b->xRange = 5;
    // Awake and with the hero straight below, the bomber has just one thing holding it back: the
    // missing bomb.
    b->activeImmediatly = true;
    rt.Run(3);
    EXPECT_FALSE(b->doppedBomb);
    // The trigger is 0.55 of the body's 0.5 width, or 0.275.
    EXPECT_NEAR(b->enemyTrigger->size().x, 0.5f * 0.55f, 1e-5);
}

TEST_F(FlierTest, TheDartFliesThroughCloudsAndRopesAndBreaksOnAWall) {
    struct Case {
        const char* tag;
        bool breaks;
    };
    const Case cases[] = {{"Cloud", false}, {"Rope", false}, {"Untagged", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The wall spans heights 0.5 to 3, across the path of a dart flying at height 1.
        engine::GameObject* wall = Ground({2, 0.5f}, {2.5f, 3});
        wall->tag = c.tag;
        auto* d = MakeEnemy<EnemyDart>({0, 1});
        d->useGravity = false;
        // Cleared so that arrowCollide alone can make the dart react to the wall.
        d->collisionMask = {};
        d->arrowCollide = engine::LayerMask::GetMask({"Collide"});
        d->activeImmediatly = true;
        d->transform().SetLocalScale({-1, 1, 1});  // placed mirrored: flies right
        // What it was when last seen: a dart that flies on out of range is removed.
        const engine::Ref<EnemyDart> alive = d;
        float scaleX = 0, x = 0;
        bool dead = false;
        for (int i = 0; i < 90 && alive; ++i) {
            rt.Step();
            // The dart can vanish during the step, so the reference is tested again and the last
            // values read are kept.
            if (!alive) break;
            scaleX = alive->transform().localScale().x;
            x = alive->transform().position().x;
            dead = alive->dead;
        }
        // The mirrored scale of -1 has been turned back to 1, while the positions below show the
        // dart did fly right.
        EXPECT_EQ(scaleX, 1);
        EXPECT_EQ(dead, c.breaks);
        if (c.breaks)
            EXPECT_LT(x, 2);
        else
            EXPECT_GT(x, 2.5f);
        if (alive) engine::Destroy(&alive->gameObject());
        // Removed before the next case, or its differently tagged wall would stand in the same
        // place.
        engine::Destroy(wall);
        rt.Step();
    }
}

}  // namespace
}  // namespace enemy_test
