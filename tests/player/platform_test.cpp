// Moving platforms from their shipped templates on tiny fixtures: activation, routes with waits,
// circles, riders, pushes, crushes, the wall check and the drawn routes.
#include <cmath>
#include <memory>
#include <vector>

#include "core/camera/game_camera.h"
#include "core/camera/register_core_camera_types.h"
#include "core/movers/register_core_mover_types.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/time.h"
#include "hero_fixture.h"
#include "player/platforms/platform_controller.h"
#include "player/platforms/platfrom_path.h"

namespace hero_test {
namespace {

using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

// Counts the arrive and leave calls of a platform kind.
class CountingPlatform : public PlatformController {
  public:
    CountingPlatform() = default;
    CountingPlatform(const CountingPlatform&) = default;
    void PlatfromArrive() override {
        ++arrivals;
        arrivedAt = engine::Time::time;
    }
    void PlatfromLeave() override {
        ++departures;
        leftAt = engine::Time::time;
    }
    int arrivals = 0, departures = 0;
    // Time starts at zero or later, so -1 marks a call that has not happened.
    float arrivedAt = -1, leftAt = -1;
};

class PlatformTest : public HeroTest {
  protected:
    // The types are registered before anything uses them, and the game manager is made before the
    // camera because the camera is added to its object.
    PlatformTest() {
        RegisterCoreCameraTypes();
        RegisterCoreMoverTypes();
        engine::TypeRegistry::Get().Register<CountingPlatform, PlatformController>(
            "CountingPlatform");
        MakeGameManager();
        cam = gm->gameObject().AddComponent<GameCamera>();
        gm->cam = cam;
        // The camera looks at the origin and sees 10 x 6 units.
        cam->cameraBounds = {{0, 0, 0}, {5, 3, 0}};
    }

    // The shipped template at `path`, with `setUp` run on its platform before the copy is made
    // (its creation step reads the settings).
    template <class F>
    PlatformController* Place(const std::string& path, Vector2 at, F&& setUp) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        // EXPECT_NE lets the function run on after a failure, and the ASSERT macros cannot be used
        // in a function that returns a value, so the null case is left by hand.
        if (!t) return nullptr;
        setUp(*t->GetComponent<PlatformController>());
        engine::GameObject* go = engine::Instantiate(*t, Vector3(at.x, at.y, 0));
        return go->GetComponent<PlatformController>();
    }
    PlatformController* Place(const std::string& path, Vector2 at) {
        return Place(path, at, [](PlatformController&) {});
    }
    // The same template with its platform swapped for the counting kind.
    CountingPlatform* PlaceCounting(Vector2 at, float waitTime,
                                    std::vector<Vector2> stops = {{0, 0}, {1, 0}}) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Platforms/Moving_Platform", error);
        EXPECT_NE(t, nullptr) << error;
        if (!t) return nullptr;
        engine::GameObject* go = engine::Instantiate(*t, Vector3(at.x, at.y, 0));
        PlatformController* shipped = go->GetComponent<PlatformController>();
        auto* p = go->AddComponent<CountingPlatform>();
        // The new component starts with its own defaults, so the masks that decide what it hits
        // and whom it carries are taken from the shipped platform.
        p->collisionMask = shipped->collisionMask;
        p->passengerMask = shipped->passengerMask;
        p->speed = 1;
        p->waitTime = waitTime;
        p->localWaypoints = std::move(stops);
        p->ingoreActiveDistance = true;
        p->Awake();  // its creation step again, with these settings
        // Switched off first, so that it cannot move the same object in the time until the
        // destruction takes effect.
        shipped->SetEnabled(false);
        engine::Destroy(shipped);
        return p;
    }

    static Vector2 Pos(const engine::Component& c) { return c.transform().position(); }
    static engine::GameObject* Ground(Vector2 min, Vector2 max) {
        return test_support::MakeGround(min, max);
    }

    GameCamera* cam = nullptr;
};

// The limit is 8 units, inclusive, and is tested on x and y separately: {-8, 8} is active although
// it lies about 11.3 units from the camera's centre, while 8.01 on a single axis is too far.
TEST_F(PlatformTest, ActivatesWithinItsDistanceOfTheCameraOnEitherAxis) {
    struct Case {
        Vector2 at;
        bool active;
    };
    const Case cases[] = {
        {{8, -3}, true}, {{8.01f, 0}, false}, {{5, 5}, true}, {{-8, 8}, true}, {{0, -8.01f}, false},
    };
    for (const Case& c : cases) {
        PlatformController* p = Place("Prefabs/Platforms/Moving_Platform", c.at);
        rt.Step();
        EXPECT_EQ(p->active, c.active) << c.at;
        engine::Destroy(&p->gameObject());
        rt.Step();
    }
}

TEST_F(PlatformTest, ATwoStopRouteWaitsAtEachStopAndTurnsBack) {
    CountingPlatform* p = PlaceCounting({0, 0}, 1);
    Vector2 a{0, 0}, b{1, 0};
    // At speed 1 the 1-unit leg takes about 60 frames, so the limit of 120 leaves room without
    // hiding a platform that is stuck.
    ASSERT_TRUE(StepUntil([&] { return p->arrivals == 1; }, 120));
    EXPECT_NEAR(Pos(*p).x, b.x, 1e-5f);
    EXPECT_TRUE(p->platformWaiting);
    // The array turned: the next leg starts from B.
    EXPECT_EQ(p->globalWaypoints[0], b);
    // Kept before the next wait. The stop lasts from the arrive call to the leave call, and
    // because both fall on whole frames the one-second wait is allowed to be off by a frame and a
    // half.
    float arrived = p->arrivedAt;
    ASSERT_TRUE(StepUntil([&] { return p->departures == 1; }, 120));
    EXPECT_NEAR(p->leftAt - arrived, 1.0f, kDt * 1.5f);
    // Still at B through the wait, then on its way back.
    EXPECT_LT(Pos(*p).x, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return p->arrivals == 2; }, 180));
    EXPECT_NEAR(Pos(*p).x, a.x, 1e-5f);
}

TEST_F(PlatformTest, ThreeStopRoutesGoBackAlongTheListAroundTheLoopOrJumpBackToTheStart) {
    struct Case {
        const char* name;
        bool cyclic, dontLoopBack;
        std::vector<Vector2> arrivals;  // where the first four legs end
    };
    // The cyclic route closes with a diagonal leg from {1, 1} to {0, 0}. With dontLoopBack the
    // return to the start is no leg of its own and makes no arrive call, so the third arrival is
    // {1, 0} again.
    const Case cases[] = {
        {"back and forth", false, false, {{1, 0}, {1, 1}, {1, 0}, {0, 0}}},
        {"cyclic", true, false, {{1, 0}, {1, 1}, {0, 0}, {1, 0}}},
        // After the last stop one frame's move carries it back to the first.
        {"dontLoopBack", false, true, {{1, 0}, {1, 1}, {1, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingPlatform* p = PlaceCounting({0, 0}, 0, {{0, 0}, {1, 0}, {1, 1}});
        // Both switches are set after Awake has run, so the platform has to read them while it
        // moves.
        p->cyclic = c.cyclic;
        p->dontLoopBack = c.dontLoopBack;
        std::vector<Vector2> seen;
        float longestStep = 0;
        Vector2 last = Pos(*p);
        // The longest case, the cyclic one, travels 1 + 1 + 1.41 + 1 units at speed 1, about 265
        // frames, so 400 is enough. The loop ends early once four arrivals are seen.
        for (int i = 0; i < 400 && seen.size() < c.arrivals.size(); ++i) {
            int before = p->arrivals;
            rt.Step();
            longestStep = std::max(longestStep, Vector2::Distance(Pos(*p), last));
            last = Pos(*p);
            if (p->arrivals > before) seen.push_back(Pos(*p));
        }
        // Has to stop the test on a mismatch, because the loop below indexes the expected list by
        // the number of arrivals seen.
        ASSERT_EQ(seen.size(), c.arrivals.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].x, c.arrivals[i].x, 1e-4f) << i;
            EXPECT_NEAR(seen[i].y, c.arrivals[i].y, 1e-4f) << i;
        }
        // An ordinary frame moves 1/60 of a unit, while the jump back from {1, 1} to the start
        // covers about 1.41 in one frame. A step longer than 1 therefore separates the two.
        EXPECT_EQ(longestStep > 1, c.dontLoopBack);
        engine::Destroy(&p->gameObject());
        rt.Step();
    }
}

TEST_F(PlatformTest, ACircleTurnsAQuarterASecondAndWaitsOneDegreePastItsStart) {
    PlatformController* p =
        Place("Prefabs/Platforms/Circling_Platform", {0, 0}, [](PlatformController& c) {
            c.speed = 1;
            c.radius = 1;
            c.waitTime = 0.5f;
            c.ingoreActiveDistance = true;
        });
    // Placed on the circle at its start angle (straight above the centre).
    EXPECT_NEAR(Pos(*p).y, 1, 1e-5f);
    rt.Step();
    // The first frame of motion counts as passing the start.
    EXPECT_TRUE(p->platformWaiting);
    // At 90 degrees a second one frame is worth 1.5 degrees, yet the angle reads exactly 1: on
    // passing the start the platform is put at one degree and waits there.
    EXPECT_FLOAT_EQ(p->circleDegrees, 1);
    ASSERT_TRUE(StepUntil([&] { return !p->platformWaiting; }, 60));
    float from = p->circleDegrees;
    rt.Run(30);
    // 30 frames are half a second, so 45 degrees means 90 degrees a second at speed 1 and radius
    // 1.
    EXPECT_NEAR(p->circleDegrees - from, 45, 0.1f);
    // The position is worked out again from the angle, which shows that the two stay in step while
    // the platform turns. A full round takes 4 seconds, or 240 frames, so the 300 allowed below
    // cover the rest of it.
    Vector2 expected = PlatformController::GetPointOnCircle({0, 0}, p->circleDegrees, 1);
    EXPECT_NEAR(Pos(*p).x, expected.x, 1e-4f);
    EXPECT_NEAR(Pos(*p).y, expected.y, 1e-4f);
    // Once round, it waits again one degree past the start.
    ASSERT_TRUE(StepUntil([&] { return p->platformWaiting; }, 300));
    EXPECT_FLOAT_EQ(p->circleDegrees, 1);
}

// A crusher over ground at y 0 comes down on a body standing under it.
struct CrushCase {
    const char* name;
    bool hero;
    bool cantHurtPlayer;
    // What the case expects: squished speaks of the enemy, killed of the hero, and both are false
    // when the crusher spares him.
    bool squished, killed;
};

class CrushTest : public PlatformTest, public ::testing::WithParamInterface<CrushCase> {};

TEST_P(CrushTest, ACrusherSquishesAnEnemyAndKillsTheHeroUnlessItCantHurtHim) {
    const CrushCase& c = GetParam();
    Ground({-5, -1}, {5, 0});
    engine::GameObject* particle = engine::GameObject::Create("Crush Effect");
    // The original stays inactive and serves as a pattern. The search at the end looks for the
    // name that a copy gets, so this object does not count as an effect.
    particle->SetActive(false);
    engine::Ref<Enemy> enemy;
    Player* hero = nullptr;
    if (c.hero) {
        hero = MakeHero({0, 0});
        // Keeps the hero standing under the crusher instead of walking out from below it.
        hero->state = "fullstop";
    } else {
        enemy = MakeEnemy({0, 0});
    }
    PlatformController* crusher =
        Place("Prefabs/Platforms/Crusher", {0, 1.25f}, [&](PlatformController& p) {
            // From 1.25 above the ground down to the ground itself, so no room is left for a body
            // standing there.
            p.localWaypoints = {{0, 0}, {0, -1.25f}};
            p.activeDistFromPlayer = false;
            p.ingoreActiveDistance = true;
            p.cantHurtPlayer = c.cantHurtPlayer;
            p.crushEnemyParticle = particle;
        });
    engine::LogCapture log;
    bool squished = false;
    for (int i = 0; i < 40; ++i) {
        rt.Step();
        // Remembered over the frames, because a squished enemy may be removed and its reference
        // then reads as empty. In the hero cases the reference is empty from the start and this
        // turns true at once, which is why the check below also asks for !c.hero.
        squished = squished || !enemy || enemy->dead;
    }
    EXPECT_EQ(!c.hero && squished, c.squished);
    if (hero) {
        EXPECT_EQ(hero->state == "death", c.killed) << hero->state;
    }
    EXPECT_EQ(log.Contains("player crushed by: " + crusher->gameObject().name), c.killed);
    // The effect is the enemy's alone.
    bool effect = false;
    // The effect is searched among all objects of the world, since the test holds no reference to
    // the copy.
    for (engine::GameObject* go : engine::World::Current().objects())
        effect = effect || go->name == "Crush Effect(Clone)";
    EXPECT_EQ(effect, c.squished);
}

// The last argument names the cases after their name field. Test names allow letters and digits,
// so a new case needs a unique name without spaces.
INSTANTIATE_TEST_SUITE_P(Crushes, CrushTest,
                         ::testing::Values(CrushCase{"Enemy", false, false, true, false},
                                           CrushCase{"Hero", true, false, false, true},
                                           CrushCase{"HeroCantHurt", true, true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlatformTest, AnEnemyPushedLeftIsBlockedOnItsRight) {
    Ground({-5, -1}, {5, 0});
    Enemy* enemy = MakeEnemy({0, 0});
    PlatformController* p =
        Place("Prefabs/Platforms/Crusher", {1.5f, 0}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}, {-3, 0}};
            c.speed = 1;
            c.activeDistFromPlayer = false;
            c.ingoreActiveDistance = true;
        });
    float startX = Pos(*enemy).x;
    bool blockedRight = false;
    for (int i = 0; i < 30; ++i) {
        rt.Step();
        // Collected over the frames because the flags are rebuilt with each move, so the last
        // frame alone need not show the contact. A push to the left counts as being blocked on the
        // right, the side where the platform stands.
        blockedRight = blockedRight || enemy->collisions.right;
    }
    EXPECT_LT(Pos(*enemy).x, startX);
    EXPECT_TRUE(blockedRight);
    // Pushed ahead of the platform, never into it.
    EXPECT_LE(Pos(*enemy).x + 0.25f, Pos(*p).x - 1 + 1e-4f);
}

TEST_F(PlatformTest, ARiderIsCarriedAndTheFerryDipsUnderHim) {
    // The ground ends at -1.5, where the 3-unit plank begins, and the plank's top is level with it
    // at y 0.
    Ground({-5, -1}, {-1.5f, 0});
    PlatformController* p =
        Place("Prefabs/Platforms/Moving_Platform", {0, -0.25f}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}, {3, 0}};
            c.activateWhenRidden = true;
            c.speed = 1;
        });
    Player* hero = MakeHero({-0.5f, 0});
    // With no speed of its own and a state that does not walk, the hero's change in x comes from
    // the platform alone.
    hero->velocity.x = 0;
    hero->state = "fullstop";
    rt.Run(5);
    EXPECT_TRUE(p->active);
    EXPECT_TRUE(p->playerIsPassenger);
    // Measured after the first 5 frames, once the ride has started the platform, so both distances
    // cover the same 30 frames.
    float heroStart = Pos(*hero).x, platStart = Pos(*p).x;
    float lowest = Pos(*p).y;
    for (int i = 0; i < 30; ++i) {
        rt.Step();
        lowest = std::min(lowest, Pos(*p).y);
    }
    EXPECT_NEAR(Pos(*hero).x - heroStart, Pos(*p).x - platStart, 1e-4f);
    // The route is level, so a drop of more than 0.1 can only come from the hero's weight on the
    // platform.
    EXPECT_LT(lowest, -0.25f - 0.1f);  // the dip
    EXPECT_TRUE(hero->collisions.below);
}

TEST_F(PlatformTest, AOneWayPlatformSinksThroughAnEnemyWithoutPushingOrCrushingIt) {
    PlatformController* p =
        Place("Prefabs/Platforms/Cloud_Platform", {0, 1}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}, {0, -3}};
            c.speed = 1;
            c.ingoreActiveDistance = true;
        });
    Ground({-5, -1}, {5, 0});
    Enemy* enemy = MakeEnemy({0, 0});
    // At speed 1 these 60 frames take the platform from y 1 to about 0, through the space where
    // the enemy stands.
    rt.Run(60);
    // It went down through the enemy without squishing or pushing it.
    EXPECT_FALSE(enemy->dead);
    EXPECT_NEAR(Pos(*enemy).y, 0, 0.05f);
    EXPECT_LT(Pos(*p).y, 0.5f);
}

TEST_F(PlatformTest, TheWallCheckStopsAPlatformAtAWallAndOnTheFloor) {
    Ground({2, -1}, {3, 2});
    Ground({-5, -4}, {-1, -3});
    PlatformController* side =
        Place("Prefabs/Platforms/Moving_Platform", {0, 0}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}, {4, 0}};
            c.speed = 2;
            c.collideWithWalls = true;
            c.ingoreActiveDistance = true;
        });
    PlatformController* down =
        Place("Prefabs/Platforms/Crusher", {-3, -1}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}, {0, -4}};
            c.speed = 3;
            c.collideWithWalls = true;
            c.activeDistFromPlayer = false;
            c.ingoreActiveDistance = true;
        });
    ASSERT_NE(side->controller2D.get(), nullptr);
    // Without the check, one second at these speeds would bring the plank to x 2 and the crusher
    // to y -4. The wall face at 2 holds the plank's centre at about 0.5, and the floor holds the
    // crusher at -3.
    rt.Run(60);
    // The 3-unit plank stops with its right edge at the wall, the crusher on the floor.
    EXPECT_NEAR(Pos(*side).x + 1.5f, 2, 0.05f);
    // The platform keeps the step it wanted and the step it got apart; at the wall the second is
    // shorter.
    EXPECT_LT(side->lastMove.x, side->lastAttemptedMove.x);
    EXPECT_NEAR(Pos(*down).y, -3, 0.05f);
}

TEST_F(PlatformTest, PathDotsAndChainLinks) {
    PlatformController* line =
        Place("Prefabs/Platforms/Moving_Platform", {0, 0}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}, {1, 0}};
        });
    PlatformController* single =
        Place("Prefabs/Platforms/Moving_Platform", {0, 2}, [](PlatformController& c) {
            c.localWaypoints = {{0, 0}};
        });
    PlatformController* r1 = Place("Prefabs/Platforms/Circling_Platform", {0, 0},
                                   [](PlatformController& c) { c.radius = 1; });
    PlatformController* r14 = Place("Prefabs/Platforms/Circling_Platform", {0, 0},
                                    [](PlatformController& c) { c.radius = 1.4f; });
    rt.Step();
    const auto& dots = line->GetComponent<PlatfromPath>()->dots;
    // A 1-unit route has dots at 0, 0.2, 0.4, 0.6 and 0.8 and none at its end. The tolerance of
    // 1/32 allows for small shifts of a dot.
    ASSERT_EQ(dots.size(), 5u);
    for (size_t i = 0; i < dots.size(); ++i)
        EXPECT_NEAR(dots[i]->transform().position().x, 0.2f * static_cast<float>(i), 1.0f / 32);
    // A single stop makes no route, so there is nothing to draw.
    EXPECT_TRUE(single->GetComponent<PlatfromPath>()->dots.empty());
    EXPECT_EQ(r1->GetComponent<PlatfromPath>()->chain.size(), 2u);
    EXPECT_EQ(r14->GetComponent<PlatfromPath>()->chain.size(), 4u);
    // A chain on a platform that follows stops switches itself off.
    PlatformController* chained =
        Place("Prefabs/Platforms/Moving_Platform", {0, 0}, [](PlatformController&) {});
    // Set on the placed copy after its creation, so the next frame has to notice that the platform
    // does not circle and clear the switch.
    chained->GetComponent<PlatfromPath>()->drawChain = true;
    rt.Step();
    EXPECT_FALSE(chained->GetComponent<PlatfromPath>()->drawChain);
}

}  // namespace
}  // namespace hero_test
