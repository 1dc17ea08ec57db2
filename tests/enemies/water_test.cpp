// The water enemies: the swimmers' wave and its mirrored phase, the eel's charge, the flying
// fish's leap, and where the torpedo's blast goes and what it breaks.
#include <cmath>

#include "core/camera/camera_shake.h"
#include "enemies/water/water.h"
#include "enemy_world.h"
#include "engine/time/time.h"
#include "tools/removers/breakable_object.h"

namespace enemy_test {
namespace {

class WaterTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        cam->shake = gm->gameObject().AddComponent<CameraShake>();
        Ground({-30, -1}, {30, 0});
        hero = MakeHero({-4, 0});
        hero->state = "fullstopped";
    }
    // The time scale is static, so it outlives a test. A failed ASSERT leaves the test body at
    // once but TearDown still runs, so a case that stopped time can't freeze the tests after it.
    void TearDown() override { engine::Time::timeScale = 1; }

    // A swimmer in open water, 2 units up.
    template <class T>
    T* Swimmer(float x, float speed, float amplitude = 0.5f, float offset = 0.5f) {
        // The fields are set right after creation and before the next step, so the enemy wakes
        // with them. Without gravity, the wave alone moves it up and down around height 2.
        T* f = MakeEnemy<T>({x, 2});
        f->useGravity = false;
        f->activeImmediatly = true;
        f->speed = speed;
        f->amplitude = amplitude;
        f->initialOffset = offset;
        return f;
    }

    // The hero drops onto the enemy from above, as a stomp.
    void StompOn(Enemy* e) {
        // The trigger handler is called directly, so the outcome can be read at once, without a
        // physics step. The place, the falling velocity and the cleared ground contact are set
        // first, because together they make the contact look like a landing from above.
        Vector3 p = e->transform().position();
        hero->transform().SetPosition({p.x, p.y + 0.4f, 0});
        hero->state = "jump";
        hero->velocity = {0, -1};
        hero->collisions.below = false;
        hero->OnTriggerEnter2D(*e->enemyTrigger);
    }

    Player* hero = nullptr;
};

TEST_F(WaterTest, TheSwimmersWave) {
    struct Case {
        const char* name;
        float speed, amplitude;
        float timeScale;
        bool moves;
    };
    const Case cases[] = {
        {"a normal fish", 1, 0.5f, 1, true},
        {"no amplitude", 1, 0, 1, false},
        {"no speed", 0, 0.5f, 1, false},
        {"game time stopped", 1, 0.5f, 0, false},
    };
    // Height 2 is the rest line that Swimmer uses, so travel is the largest distance from it in 90
    // frames (1.5 s). A moving fish must reach its amplitude, and the others must not move at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::timeScale = c.timeScale;
        auto* f = Swimmer<EnemyFish>(2, c.speed, c.amplitude);
        float travel = 0;
        for (int i = 0; i < 90; ++i) {
            rt.Step();
            float y = f->transform().position().y;
            // NaN has to be caught here: std::max(travel, NaN) returns travel, so a broken
            // position would otherwise pass as no movement.
            ASSERT_TRUE(std::isfinite(y));
            travel = std::max(travel, std::fabs(y - 2));
        }
        if (c.moves)
            EXPECT_NEAR(travel, c.amplitude, 0.05f);
        else
            EXPECT_FLOAT_EQ(travel, 0);
        engine::Time::timeScale = 1;
        // The fish of one case is removed, with a step for that to happen, before the next is made
        // in the same place.
        engine::Destroy(&f->gameObject());
        rt.Step();
    }
}

TEST_F(WaterTest, TheSignOfTheSpeedMirrorsThePhase) {
    auto* up = Swimmer<EnemyFish>(1, 1);
    auto* down = Swimmer<EnemyFish>(3, -1);
    rt.Step();
    for (int i = 0; i < 40; ++i) {
        rt.Step();
        float a = up->transform().position().y - 2, b = down->transform().position().y - 2;
        ASSERT_NEAR(a, -b, 1e-3) << "frame " << i;
    }
    // Two motionless fish would also satisfy the mirror check, since 0 equals -0, so the pair must
    // be seen to have moved.
    EXPECT_GT(std::fabs(up->transform().position().y - 2), 0.1f);
}

TEST_F(WaterTest, TheEelChargesHalfASecondAfterEveryThreeAndThenKillsAStomper) {
    auto* eel = Swimmer<EnemyEel>(2, 1);
    rt.Step();  // wakes
    // At 60 frames a second, 3 s of calm is 180 frames and the half second of charge is 30. The
    // two frames of slack absorb the waking step and rounding.
    int charged = FramesUntil([&] { return !eel->squishable; }, 400);
    EXPECT_NEAR(charged, 180, 2);
    int calm = FramesUntil([&] { return eel->squishable; }, 100);
    EXPECT_NEAR(calm, 30, 2);
    // The eel has just calmed down, so this waits for its next charge. A stomp before that would
    // meet a squishable eel.
    FramesUntil([&] { return !eel->squishable; }, 400);
    hero->invincible = false;
    StompOn(eel);
    EXPECT_TRUE(hero->dead);
    EXPECT_FALSE(eel->dead);
}

TEST_F(WaterTest, TheFlyingFishLeapsAtAHeroCloserThanItsRangeAndCannotBeStompedInTheAir) {
    // The two distances lie on either side of the 3.5 range, so the first fish must leap and the
    // second must stay.
    for (float dist : {3.4f, 3.6f}) {
        SCOPED_TRACE(dist);
        // The first pass kills the hero and leaves him in the "jump" state above the fish, so he
        // is restarted and stopped again. The fish is then placed from where he stands now, not
        // from a fixed x.
        hero->StartLevel();
        hero->state = "fullstopped";
        auto* f = MakeEnemy<EnemyFlyingFish>({hero->transform().position().x + dist, 1});
        f->useGravity = false;
        f->activeImmediatly = true;
        f->speed = 0;
        rt.Run(30);
        bool leaps = dist < 3.5f;
        EXPECT_EQ(f->state == "jump", leaps) << f->state;
        if (leaps) {
            EXPECT_GT(f->transform().position().y, 1);
            StompOn(f);
            EXPECT_TRUE(hero->dead);
            EXPECT_FALSE(f->dead);
            // It lands back on its water line.
            FramesUntil([&] { return f->state == "normal"; }, 200);
            EXPECT_FLOAT_EQ(f->transform().position().y, 1);
            EXPECT_TRUE(f->squishable);
        }
        engine::Destroy(&f->gameObject());
        rt.Step();
    }
}

TEST_F(WaterTest, TheTorpedoBlast) {
    struct Case {
        const char* name;
        Vector2 dir, offset;
        float rotation;
    };
    // Rotations count counterclockwise from down: 0 is down, 90 right, 180 up, 270 left. The blast
    // sits 0.55 ahead when the torpedo goes sideways and 0.2 when it goes up or down.
    const Case cases[] = {
        {"right", {1, 0}, {0.55f, 0}, 90},
        {"left", {-1, 0}, {-0.55f, 0}, 270},
        {"down", {0, -1}, {0, -0.2f}, 0},
        {"up", {0, 1}, {0, 0.2f}, 180},
    };
    engine::GameObject* blast = Effect("Blast");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = MakeEnemy<EnemyTorpedo>({0, 1});
        t->useGravity = false;
        t->dir = c.dir;
        t->exlposion = blast;
        rt.Step();
        t->Explode();
        engine::GameObject* b = FindLive("Blast(Clone)");
        ASSERT_NE(b, nullptr);
        Vector3 at = b->transform().position() - t->transform().position();
        EXPECT_NEAR(at.x, c.offset.x, 1e-4);
        EXPECT_NEAR(at.y, c.offset.y, 1e-4);
        EXPECT_NEAR(b->transform().eulerAngles().z, c.rotation, 1e-3);
        // The next case looks the blast up by the same name, so this one must go first or it could
        // be found again.
        engine::Destroy(b);
        rt.Run(40);  // the torpedo lingers 0.5 s unseen, then goes
    }
}

TEST_F(WaterTest, ATorpedoBreaksTheWallAheadAndShakesOnlyInView) {
    struct Case {
        const char* name;
        float x;
        bool inView;
    };
    const Case cases[] = {{"in view", 2, true}, {"out of view", 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case in view runs first, and its shake would otherwise still count in the case out
        // of view.
        gm->cam->shake->StopShaking();
        engine::GameObject* wall = Ground({c.x + 0.6f, 0}, {c.x + 1.1f, 3});
        wall->SetLayer(engine::Layers::NameToLayer("Collide"));
        wall->AddComponent<BreakableObject>();
        auto* t = MakeEnemy<EnemyTorpedo>({c.x, 1});
        t->useGravity = false;
        t->dir = {1, 0};
        t->maxSpeed = 4;
        t->activeImmediatly = true;
        // The wall may be destroyed while frames run. The Ref then tests as empty, where a plain
        // pointer would dangle, so the condition checks it before asking the wall anything.
        const engine::Ref<engine::GameObject> standing = wall;
        int frames = FramesUntil([&] { return !standing || standing->destroyRequested(); }, 200);
        EXPECT_GT(frames, 0) << "the wall breaks";
        EXPECT_EQ(gm->cam->shake->sinTotalTime > 0, c.inView);
        rt.Run(40);
        EXPECT_EQ(FindLive("Enemy"), nullptr) << "the torpedo is gone";
    }
}

}  // namespace
}  // namespace enemy_test
