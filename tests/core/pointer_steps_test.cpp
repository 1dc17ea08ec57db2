// Where a D-pad press takes the pointer among the things it can press: the nearest one that way,
// sideways distance counting double; nothing when none lies that way; from nowhere, the first
// in reading order.
#include <gtest/gtest.h>

#include <vector>

#include "core/input/pointer_steps.h"

namespace {

using engine::Vector2;

TEST(PointerSteps, ThePressGoesToTheNearestThingThatWay) {
    // Three slots in a column, an erase button low on the right.
    const std::vector<Vector2> slots = {{-1, 2.25f}, {-1, 0.75f}, {-1, -0.75f}, {3.75f, -2.25f}};
    // Icons round a circle.
    const std::vector<Vector2> ring = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
    struct Case {
        const char* name;
        const std::vector<Vector2>& points;
        int on;
        Vector2 dir;
        int expect;
    };
    const Case cases[] = {
        {"down the column", slots, 0, {0, -1}, 1},
        {"up the column", slots, 2, {0, 1}, 1},
        {"nothing above the top", slots, 0, {0, 1}, -1},
        {"right from the last slot reaches the erase button", slots, 2, {1, 0}, 3},
        {"left from the erase button: the slot most that way", slots, 3, {-1, 0}, 2},
        {"down from the last slot: the erase button is too far aside", slots, 2, {0, -1}, -1},
        {"from nowhere: the top one", slots, -1, {0, -1}, 0},
        {"round the ring to the right", ring, 0, {1, 0}, 1},
        {"straight across the ring", ring, 3, {1, 0}, 1},
        {"a diagonal takes the nearer one", ring, 0, {1, -1}, 1},
        {"from nowhere on a ring: the top one", ring, -1, {1, 0}, 0},
        {"no direction: nothing", ring, 1, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pointer_steps::Step(c.points, c.on, c.dir), c.expect);
    }
    EXPECT_EQ(pointer_steps::Step({}, -1, {0, 1}), -1);
    // A row reads left to right.
    const std::vector<Vector2> row = {{2.2f, 0.2f}, {-2.2f, 0.2f}, {0, -2.3f}};
    EXPECT_EQ(pointer_steps::Step(row, -1, {0, -1}), 1);
}

}  // namespace
