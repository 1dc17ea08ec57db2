// Shooting stars and the spawners that release them (and gulls): the range test, the timer kept
// out of range, a wrong template, the pause, the blue star's real time and overlap kill, the
// star's age and its burst on a placed block. Also: every new template loads cleanly.
#include <cmath>
#include <string>

#include "core/helpers/register_core_helper_types.h"
#include "core/movers/register_core_mover_types.h"
#include "enemies/bombers/bombers.h"
#include "enemies/shooting_stars/shooting_stars.h"
#include "enemy_world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace enemy_test {
namespace {

// Tests falling stars and the spawners that release them by counting named objects, comparing
// positions and reading captured log lines. Spawners are given templates from the loader or a
// plain effect object, then stepped until a release is due or must have been held back. The
// fixture keeps a still hero at the origin, so ranges are measured against a known point. Time
// scale and the pause flag outlive a single check, so TearDown resets both, and loops destroy what
// they made before their next case.
int Lines(const engine::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const std::string& line : log.Texts()) n += line.find(part) != std::string::npos;
    return n;
}

// Joins the captured lines so that a failed count prints what was really logged.
std::string Joined(const engine::LogCapture& log) {
    std::string all;
    for (const std::string& line : log.Texts()) all += line + "\n";
    return all;
}

class StarTest : public EnemyWorld {
  protected:
    void SetUp() override {
        // Registration comes before any template is loaded, so that the loader knows the helper
        // and mover types.
        RegisterCoreHelperTypes();
        RegisterCoreMoverTypes();
        StartServices();
        Ground({-30, -1}, {30, 0});
        hero = MakeHero({0, 0});
        hero->state = "fullstopped";
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        gm->pause = false;
    }

    // A failed load is reported with the loader's message but does not stop the test, so a null
    // result can reach the caller.
    engine::GameObject* Template(const std::string& path) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << path << ": " << error;
        return t;
    }
    // Matches the full name, "(Clone)" included, and leaves out objects already marked for
    // destruction, which can still be in the world's list until the frame ends.
    static int Live(const std::string& name) {
        int n = 0;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == name && !go->destroyRequested()) ++n;
        return n;
    }
    EnemyShootingStar* Star(Vector2 at) {
        auto* s = MakeEnemy<EnemyShootingStar>(at, {0.4f, 0.4f});
        s->useGravity = false;
        return s;
    }

    Player* hero = nullptr;
};

TEST_F(StarTest, EveryNewTemplateLoadsWithoutAnErrorLine) {
    engine::LogCapture log;
    for (const char* name :
         {"Fish", "Eel", "Flying_Fish", "Torpedo", "Torpedo_Blast", "Crow", "Parrot",
          "Shooting_Star", "Blue_Shooting_Star", "Shooting_Star_Spawner", "Gull_Spawner",
          "Bomber", "Bomb", "Bomb_Blast", "Dart"}) {
        SCOPED_TRACE(name);
        engine::GameObject* t = Template(std::string("Prefabs/Enemies/") + name);
        ASSERT_NE(t, nullptr);
        engine::Instantiate(*t, Vector3{0, 20, 0});
    }
    // A few frames let start-up and first updates run, so errors logged there count as well as
    // those from loading.
    rt.Run(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Joined(log);
}

TEST_F(StarTest, TheSpawnersRange) {
    struct Case {
        const char* name;
        Vector2 range, offset;
        bool global, credits;
        Vector2 spawnerAt;
        bool releases;
    };
    // A global box lies around the offset itself, wherever the spawner stands: {3, 0} is in view
    // although the spawner is at x 50. A local box lies around spawner plus offset, with the range
    // as half its size and the edge included. The hero at 0 is just inside for a spawner at x 2
    // and range 2, and outside at 2.01. In the last case {4, 5} + {-4, -5} puts the centre right
    // on him.
    const Case cases[] = {
        {"no range", {0, 0}, {0, 0}, false, false, {0, 5}, false},
        {"no range, global", {0, 0}, {0, 0}, true, false, {0, 5}, false},
        {"no range, credits", {0, 0}, {0, 0}, false, true, {0, 5}, true},
        {"global box in view", {4, 4}, {3, 0}, true, false, {50, 5}, true},
        {"global box out of view", {4, 4}, {30, 0}, true, false, {50, 5}, false},
        {"local, hero on the edge", {2, 5}, {0, 0}, false, false, {2, 5}, true},
        {"local, hero just outside", {2, 5}, {0, 0}, false, false, {2.01f, 5}, false},
        {"local, offset onto him", {1, 1}, {-4, -5}, false, false, {4, 5}, true},
    };
    engine::GameObject* star = Template("Prefabs/Enemies/Shooting_Star");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = engine::GameObject::Create("Spawner");
        go->transform().SetPosition({c.spawnerAt.x, c.spawnerAt.y, 0});
        auto* s = go->AddComponent<EnemyShootingStarSpawner>();
        s->star = star;
        s->activateRange = c.range;
        s->activateOffset = c.offset;
        s->rangeIsGlobalBounds = c.global;
        s->creditsMode = c.credits;
        // The long interval leaves room for a single release in the three frames, so the count is
        // either 0 or 1.
        s->rate = 100;
        rt.Run(3);
        EXPECT_EQ(Live("Shooting Star(Clone)"), c.releases ? 1 : 0);
        // Stars left over from this case would be counted in the next one, so they go together
        // with their spawner.
        for (engine::GameObject* o : engine::World::Current().objects())
            if (o->name == "Shooting Star(Clone)") engine::Destroy(o);
        engine::Destroy(go);
        rt.Step();
    }
}

TEST_F(StarTest, TheTimerWaitsWhileTheHeroIsOutOfRange) {
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    go->transform().SetPosition({0, 5, 0});
    auto* s = go->AddComponent<EnemyGullSpawner>();
    s->gull = Template("Prefabs/Enemies/Bomber");
    // The range reaches 3 to each side and 6 up and down, so the hero 5 below is inside it at x 0
    // and outside at x 10.
    s->activateRange = {3, 6};
    s->initialPause = 0.5f;
    rt.Run(15);  // a quarter second in range
    // Fifteen frames take 0.25 s off the half-second pause.
    float left = s->timer;
    EXPECT_NEAR(left, 0.25f, 0.02f);
    hero->transform().SetPosition({10, 0, 0});
    rt.Run(120);
    EXPECT_FLOAT_EQ(s->timer, left);
    EXPECT_EQ(Live("Bomber(Clone)"), 0);
    hero->transform().SetPosition({0, 0, 0});
    // The 0.25 s that were left need 15 frames, so 20 are enough for one release. A timer that had
    // started over at 0.5 s would need 30 and fail here.
    rt.Run(20);
    ASSERT_EQ(Live("Bomber(Clone)"), 1);
    auto* gull = FindLive("Bomber(Clone)")->GetComponent<EnemyBomber>();
    EXPECT_TRUE(gull->noCollisions);
    EXPECT_TRUE(gull->activated);
    EXPECT_EQ(gull->facing, -1);
}

TEST_F(StarTest, ASpawnerWhoseTemplateLacksItsClassLogsOnceAndReleasesNothing) {
    engine::GameObject* wrong = Effect("Rock");
    engine::LogCapture log;
    engine::GameObject* a = engine::GameObject::Create("Star Spawner");
    auto* stars = a->AddComponent<EnemyShootingStarSpawner>();
    stars->star = wrong;
    // With credits mode on and no range set the spawner is active anywhere, so only the wrong
    // template can hold it back.
    stars->creditsMode = true;
    stars->rate = 0.1f;
    engine::GameObject* b = engine::GameObject::Create("Gull Spawner");
    auto* gulls = b->AddComponent<EnemyGullSpawner>();
    gulls->gull = Template("Prefabs/Enemies/Shooting_Star");
    gulls->creditsMode = true;
    gulls->rate = 0.1f;
    // One second holds about ten intervals of 0.1 s, so a message logged at each attempt would
    // show up as far more than one line.
    rt.Run(60);
    EXPECT_EQ(Live("Rock(Clone)"), 0);
    EXPECT_EQ(Live("Shooting Star(Clone)"), 0);
    EXPECT_EQ(Lines(log, "carries no EnemyShootingStar"), 1) << Joined(log);
    EXPECT_EQ(Lines(log, "carries no EnemyBomber"), 1) << Joined(log);
}

TEST_F(StarTest, NothingMovesWhileTheGameIsPaused) {
    auto* blue = Star({-3, 4});
    // The blue star ignores the time scale, so the pause has to stop it on its own account; the
    // plain star beside it covers the ordinary case.
    blue->blueStar = true;
    auto* plain = Star({3, 4});
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    go->transform().SetPosition({0, 5, 0});
    auto* s = go->AddComponent<EnemyShootingStarSpawner>();
    s->creditsMode = true;
    s->blueStar = true;
    s->star = Template("Prefabs/Enemies/Shooting_Star");
    // The pause of 0.05 s is three frames. One runs before the game is paused, so a timer still
    // counting would release a star early in the next 30 frames, and five frames afterwards are
    // enough for the rest.
    s->initialPause = 0.05f;
    rt.Step();
    gm->pause = true;
    Vector3 b0 = blue->transform().position(), p0 = plain->transform().position();
    rt.Run(30);
    EXPECT_EQ(blue->transform().position(), b0);
    EXPECT_EQ(plain->transform().position(), p0);
    EXPECT_EQ(Live("Shooting Star(Clone)"), 0);
    gm->pause = false;
    rt.Run(5);
    EXPECT_NE(blue->transform().position(), b0);
    EXPECT_EQ(Live("Shooting Star(Clone)"), 1);
}

TEST_F(StarTest, ABlueStarMovesAndKillsWhileTimeStandsStillButNotOnceStomped) {
    for (bool stomped : {false, true}) {
        SCOPED_TRACE(stomped ? "stomped" : "alive");
        // Brings the hero back to life after the row in which he was killed.
        hero->StartLevel();
        hero->state = "fullstopped";
        hero->invincible = true;  // only the star's own overlap can kill him
        auto* s = Star({hero->transform().position().x + 1, 1.5f});
        s->blueStar = true;
        s->fallDir = {-1, -1};
        rt.Step();
        // The stomp comes after the star's first frame and before time stops, so both rows enter
        // the stopped stretch in the same way.
        if (stomped) s->Squish(&hero->transform());
        engine::Time::timeScale = 0;
        Vector3 at = s->transform().position();
        rt.Run(40);
        // An exact comparison is meant: a stomped star must not shift at all while time stands
        // still, and a living one must.
        EXPECT_EQ(s->transform().position() != at, !stomped);
        // Lying right on him, a stomped star still harms no one.
        Vector3 h = hero->transform().position();
        s->transform().SetPosition({h.x, h.y + 0.3f, 0});
        rt.Step();
        EXPECT_EQ(hero->state == "death", !stomped);
        engine::Time::timeScale = 1;
        engine::Destroy(&s->gameObject());
        rt.Step();
    }
}

TEST_F(StarTest, AStarIsGoneAtSixSecondsOfItsClock) {
    auto* s = Star({0, 20});
    // A star without speed stays high above the ground, so nothing but its age can end it.
    s->speed = 0;
    // A Ref tests false once its object is gone, so the loop can go on asking after the star has
    // been destroyed.
    const engine::Ref<engine::GameObject> first = &s->gameObject();
    int frames = FramesUntil([&] { return !first || first->destroyRequested(); }, 500);
    // Six seconds are 360 frames, with two to spare either way for rounding.
    EXPECT_NEAR(frames, 360, 2);
    // With game time stopped a normal star never grows old.
    auto* t = Star({5, 20});
    t->speed = 0;
    engine::Time::timeScale = 0;
    const engine::Ref<engine::GameObject> second = &t->gameObject();
    // 500 frames are over eight seconds of real time, well past the age at which the first star
    // went.
    rt.Run(500);
    EXPECT_TRUE(second && !second->destroyRequested());
}

TEST_F(StarTest, AStarBurstsOnAPlacedBlock) {
    engine::GameObject* block = Ground({-1, 5}, {0, 6});
    block->tag = "Placed Object";
    block->SetLayer(engine::Layers::NameToLayer("Default"));
    auto* s = Star({0.5f, 7});
    s->hitGroundParticle = Effect("Burst");
    s->collisionMask = {};  // only the placed-block test can stop it
    // Where it was last seen: it is gone at the end of the frame it bursts in.
    const engine::Ref<engine::GameObject> star = &s->gameObject();
    float lastY = s->transform().position().y;
    // The height is stored only while the star lives, so lastY keeps its last value from before
    // the burst.
    FramesUntil(
        [&] {
            if (!star || star->destroyRequested()) return true;
            lastY = star->transform().position().y;
            return false;
        },
        120);
    EXPECT_TRUE(!star || star->destroyRequested());
    EXPECT_EQ(Live("Burst(Clone)"), 1);
    // The block spans y 5 to 6. A last height above its middle shows that the star stopped near
    // the top instead of sinking through.
    EXPECT_GT(lastY, 5.5f);
}

}  // namespace
}  // namespace enemy_test
