// Levels of the tools that act while the press is held and of the dragged platform, played with
// their solution scripts: a rope drawn over a gap carries the hero across, a whip swings him over
// a pit, a platform dragged off its ledge hangs in a gap on its rope, the stopwatch holds him
// for a ferry.
#include <algorithm>
#include <string>

#include "engine/object/world.h"
#include "level/grab/dragable_platform.h"
#include "level/ropes/walkable_rope.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;

void PlayWithSolution(const std::string& level) {
    std::string error;
    std::string base = level.substr(0, level.size() - 4);
    ASSERT_TRUE(game_level::Start(LevelPath(level), LevelPath(base + ".input"), error)) << error;
}

TEST_F(PlayTest, TheHeroCrossesTheGapOnADrawnWalkableRope) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/rope_gap.tmj"));
    bool walkedOnRope = false;
    float lowest = 100;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            for (WalkableRope* r : engine::World::Current().FindObjectsOfType<WalkableRope>())
                if (r->playerOnRope) {
                    walkedOnRope = true;
                    lowest = std::min(lowest, hero().transform().position().y);
                }
        },
        kMaxFrames));
    EXPECT_TRUE(walkedOnRope) << "the hero never stood on the rope";
    // He walked over the gap on the rope, not under it: it sags, but he stays near the top.
    EXPECT_GT(lowest, 1.5f);
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

TEST_F(PlayTest, TheHeroSwingsOverThePitOnAWhipAndIsFlungToTheFarSide) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/whip_pit.tmj"));
    bool swung = false, bubbled = false;
    float leftAt = 0;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            const std::string& s = hero().state;
            if (s == "whip") {
                swung = true;
                leftAt = hero().transform().position().x;
            }
            bubbled = bubbled || s == "easyBubble";
        },
        kMaxFrames));
    EXPECT_TRUE(swung) << "the hero never swung on the whip";
    // He let go beyond the pit's middle, out over it, and landed on the far side on his own.
    EXPECT_GT(leftAt, 9.5f);
    EXPECT_FALSE(bubbled);
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

TEST_F(PlayTest, ADraggedPlatformHangsInTheGapOnItsRopeAndTheHeroHopsAcrossOnIt) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/drag_platform.tmj"));
    DragablePlatform* platform = nullptr;
    bool grabbed = false, ridden = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (!platform) platform = engine::FindObjectOfType<DragablePlatform>();
            if (!platform) return;
            grabbed = grabbed || platform->IsGrabbed();
            ridden = ridden || hero().collisions.standingOn.get() == &platform->gameObject();
        },
        kMaxFrames));
    EXPECT_TRUE(grabbed) << "the script never grabbed the platform";
    EXPECT_TRUE(ridden) << "the hero never stood on the platform";
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

TEST_F(PlayTest, TheStopwatchHoldsTheHeroUntilTheFerryComesAndWhileItCrosses) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/stopwatch_ferry.tmj"));
    int heldFrames = 0;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            const std::string& s = hero().state;
            if (s == "stopwatch" || s == "still") ++heldFrames;
        },
        kMaxFrames));
    // Two holds: about four seconds at the edge and three on the ferry.
    EXPECT_GT(heldFrames, 5 * 60);
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

}  // namespace
}  // namespace play_test
