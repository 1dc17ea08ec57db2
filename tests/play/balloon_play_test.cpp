// The balloons played: the wall crossed on a placed balloon steered by pokes (and not crossed
// without them), the pendulum that swings the hero past the walker only once a horn blast has
// stunned it, and a ride that ends in the spikes: the balloon pops, the hero falls to his death,
// and the retry starts him afresh without a balloon.
#include <fstream>
#include <sstream>
#include <string>

#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "level/balloons/balloon.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;

// The solution script up to the line that starts its pokes.
std::string WithoutPokes(const std::string& file) {
    std::ifstream in(file);
    std::string line, out;
    while (std::getline(in, line) && line.rfind("# The pokes", 0) != 0) out += line + "\n";
    return out;
}

TEST_F(PlayTest, TheBalloonWallIsWonByItsPokesAndLostWithoutThem) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("balloons/balloon_wall.tmj"),
                                  SolutionOf("balloons/balloon_wall.tmj"), error))
        << error;
    bool rode = false, squished = false;
    engine::Ref<Enemy> walker;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (!walker && !squished) walker = engine::FindObjectOfType<Enemy>();
            rode = rode || (Balloon::Instance && hero().balloon);
            // Only the balloon touches him: the hero rides high above the ledge.
            squished = squished || (walker && walker->dead && rode);
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_TRUE(rode);
    EXPECT_TRUE(squished) << "the balloon squished the walker on the ledge";

    Fresh();
    const std::string placing = WithoutPokes(SolutionOf("balloons/balloon_wall.tmj"));
    ASSERT_NE(placing.find("frame"), std::string::npos);
    ASSERT_TRUE(rt().GetSystem<engine::InputSystem>().UseScriptText(placing, "placing", error))
        << error;
    ASSERT_TRUE(game_level::Start(LevelPath("balloons/balloon_wall.tmj"), "", error)) << error;
    rode = false;
    EXPECT_FALSE(game_level::RunUntil(
        false, [&] { rode = rode || hero().balloon; }, 60 * 30));
    EXPECT_TRUE(rode) << "the placed balloon was ridden, but never steered over the wall";
}

TEST_F(PlayTest, ThePendulumCarriesTheHeroPastTheWalkerOnlyOnceAHornBlastStunsIt) {
    const std::string level = "balloons/pendulum.tmj";
    for (const bool blast : {false, true}) {
        SCOPED_TRACE(blast ? "with the blast" : "without input");
        Fresh();
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), blast ? SolutionOf(level) : "", error))
            << error;
        GameManager::Instance->easyMode = false;  // no second-chance bubble at the walker
        engine::Ref<Enemy> walker;
        bool swung = false, stunned = false, leftTheSwing = false;
        std::string letGoIn;
        game_level::RunUntil(
            true,
            [&] {
                if (!walker) walker = engine::FindObjectOfType<Enemy>();
                const std::string& s = hero().state;
                swung = swung || s == "balloon";
                // Held by the pendulum until the goal or the walker ends the swing.
                if (!leftTheSwing && swung && s != "balloon" && s != "win" && s != "death" &&
                    !hero().dead) {
                    leftTheSwing = true;
                    letGoIn = s;
                }
                stunned = stunned || (walker && walker->stunTimer > 0);
            },
            kMaxFrames);
        EXPECT_TRUE(swung);
        EXPECT_FALSE(leftTheSwing) << "the hero was let go in \"" << letGoIn << "\"";
        EXPECT_EQ(stunned, blast);
        EXPECT_EQ(session().won(), blast);
        EXPECT_EQ(session().died(), !blast) << "without the blast the walker kills him";
        if (blast) {
            EXPECT_TRUE(walker && !walker->dead) << "he passes the walker, not over it";
        }
    }
}

TEST_F(PlayTest, ARideIntoTheSpikesPopsTheBalloonAndTheRetryStartsWithoutOne) {
    const std::string level = std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/balloon_pop.tmj";
    std::string error;
    ASSERT_TRUE(game_level::Start(level, "", error)) << error;
    bool rode = false, popped = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (Balloon::Instance) rode = true;
            for (Balloon* b : engine::World::Current().FindObjectsOfType<Balloon>())
                popped = popped || b->popping;
        },
        kMaxFrames));
    EXPECT_TRUE(rode);
    EXPECT_TRUE(popped);
    EXPECT_TRUE(session().died());
    EXPECT_FALSE(session().won());

    const int retries = session().retries();
    for (int i = 0; i < 60 * 10 && session().retries() == retries; ++i) rt().Step();
    ASSERT_GT(session().retries(), retries);
    rt().Run(5);
    EXPECT_FALSE(hero().dead);
    EXPECT_FALSE(hero().balloon);
    EXPECT_NE(hero().state, "balloon");
    EXPECT_FALSE(Balloon::Instance);
}

}  // namespace
}  // namespace play_test
