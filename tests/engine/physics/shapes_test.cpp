// Cutting paths into convex parts and merging tiles: the pure geometry under the colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/physics/polygon_parts.h"
#include "engine/physics/shape_piece.h"
#include "engine/physics/tile_merge.h"

using namespace engine;

namespace {

// Checks the geometry by what it covers rather than by how it was cut. Paths go through the
// decomposition, each part is turned into a piece that must have positive area, and the summed
// area is compared with the known one. Merged tiles are painted back onto a grid and counted, and
// pairs of pieces are placed just touching or slightly overlapping.
float PartsArea(const std::vector<ConvexPart>& parts) {
    float area = 0;
    for (const ConvexPart& part : parts) {
        ShapePiece piece;
        EXPECT_TRUE(MakePolygonPiece(part.points, part.count, piece));
        EXPECT_GT(piece.area(), 0);
        area += piece.area();
    }
    return area;
}

struct PathCase {
    const char* name;
    std::vector<Vector2> path;
    float area;  // 0: nothing to hit
};

TEST(PolygonParts, CoverTheEnclosedAreaWhateverThePath) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Twelve triangles of area sin(30 degrees) / 2 = 0.25 each make up the expected 3.
    std::vector<Vector2> twelveGon;
    for (int i = 0; i < 12; ++i)
        twelveGon.push_back({std::cos(i * mathf::PI / 6), std::sin(i * mathf::PI / 6)});
    const PathCase cases[] = {
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"repeats and a collinear point",
         {{0, 0}, {0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}},
         1},
        {"a non-finite point is dropped", {{0, 0}, {1, 0}, {nan, 3}, {1, 1}, {0, 1}}, 1},
        {"twelve-gon (more points than one part holds)", twelveGon, 3.0f},
        {"empty", {}, 0},
        {"one point", {{0, 0}}, 0},
        {"two points", {{0, 0}, {1, 1}}, 0},
        {"all on a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        {"the same point three times", {{1, 1}, {1, 1}, {1, 1}}, 0},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto parts = DecomposePath(c.path);
        EXPECT_NEAR(PartsArea(parts), c.area, 1e-4f);
        // A summed area near zero would also let slivers through, so a path enclosing nothing must
        // give no parts at all.
        if (c.area == 0) {
            EXPECT_TRUE(parts.empty());
        }
    }
}

TEST(PolygonParts, SelfCrossingPathGivesFiniteParts) {
    // The path crosses itself at (1, 1), so no single area is expected; the points just have to be
    // finite.
    auto parts = DecomposePath({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    for (const ConvexPart& part : parts)
        for (int i = 0; i < part.count; ++i) EXPECT_TRUE(IsFinite(part.points[i]));
}

TEST(TileMerge, EverySolidCellInExactlyOneBox) {
    // Row 0 at the bottom:   row 2: X . .
    //                        row 1: X X X
    //                        row 0: X X X
    const std::vector<uint8_t> solid = {1, 1, 1, 1, 1, 1, 1, 0, 0};
    auto boxes = MergeSolidCells(3, 3, solid);
    EXPECT_EQ(boxes.size(), 2u);
    // Counting catches both errors: a cell in two boxes gives 2, and a missed cell gives 0 where 1
    // is wanted.
    std::vector<int> covered(9, 0);
    for (const CellRect& r : boxes)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) ++covered[static_cast<size_t>(y * 3 + x)];
    for (size_t i = 0; i < solid.size(); ++i) EXPECT_EQ(covered[i], solid[i]) << "cell " << i;

    // A full grid must merge into a single box at cell (0, 0), four wide and two high.
    EXPECT_EQ(MergeSolidCells(4, 2, std::vector<uint8_t>(8, 1)),
              (std::vector<CellRect>{{0, 0, 4, 2}}));
    EXPECT_TRUE(MergeSolidCells(0, 5, {}).empty());
    // The grid has nine cells but the list holds one; the merge must not read past its end.
    EXPECT_EQ(MergeSolidCells(3, 3, {1}).size(), 1u) << "cells beyond the list are empty";
}

TEST(ShapePiece, OverlapNeedsPositiveArea) {
    ShapePiece a, b, c;
    ASSERT_TRUE(MakeBoxPiece({0, 0}, {1, 1}, 0, a));
    // Both boxes are one unit wide, so their faces meet at x = 0.5. Moving this one to 0.95 below
    // makes a strip 0.05 wide.
    ASSERT_TRUE(MakeBoxPiece({1, 0}, {1, 1}, 0, b));
    EXPECT_FALSE(PiecesOverlap(a, b)) << "sharing an edge";
    ASSERT_TRUE(MakeBoxPiece({0.95f, 0}, {1, 1}, 0, b));
    EXPECT_TRUE(PiecesOverlap(a, b));
    ASSERT_TRUE(MakeCirclePiece({1.5f, 0}, 1, c));
    EXPECT_FALSE(PiecesOverlap(a, c)) << "circle touching a face";
    ASSERT_TRUE(MakeCirclePiece({1.45f, 0}, 1, c));
    EXPECT_TRUE(PiecesOverlap(a, c));
    // Far from the origin rounding must not turn touching into overlapping.
    ASSERT_TRUE(MakeBoxPiece({300.25f, -120.5f}, {0.5f, 0.5f}, 30, a));
    // Moved by one box width along the turned x axis, so the two faces coincide. Floats near 300
    // are about 0.00003 apart, so the computed gap may come out slightly negative.
    ASSERT_TRUE(MakeBoxPiece({300.25f + 0.5f * std::cos(30 * mathf::Deg2Rad),
                              -120.5f + 0.5f * std::sin(30 * mathf::Deg2Rad)},
                             {0.5f, 0.5f}, 30, b));
    EXPECT_FALSE(PiecesOverlap(a, b));
}

}  // namespace
