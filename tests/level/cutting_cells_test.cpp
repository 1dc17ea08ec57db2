// Cuttable logs and vines: their auto-tiling tables, the re-tiling when a cell is cut (vines at
// once, logs two frames later), the ramp colliders of sloped logs, and the saw's cutting quad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "level/cutting/cut_tiles.h"
#include "level/cutting/cutable_log.h"
#include "level/cutting/log_cutting_shape.h"
#include "level/cutting/vine.h"
#include "level/register_level_types.h"

namespace level_test {
namespace {

using engine::Vector2;

// A code is a decimal number with one digit for each neighbour: 1000 above, 100 right, 10 below, 1
// left. So 1010 is a vine with neighbours above and below, and 111 has all but the one above,
// hence the piece open at the top. The sixteen rows cover each combination.
TEST(VineTableTest, EveryNeighbourCodeHasItsPiece) {
    using V = VinePiece;
    const struct {
        int o;
        V piece;
    } cases[] = {
        {0, V::noConnected},        {1, V::LeftConnected},         {10, V::BottomConnected},
        {11, V::LeftBottomConnected}, {100, V::RightConnected},    {101, V::LeftRightConnected},
        {110, V::RightBottomConnected}, {111, V::TopOpen},         {1000, V::TopConnected},
        {1001, V::LeftTopConnected}, {1010, V::TopBottomConnected}, {1011, V::RightOpen},
        {1100, V::RightTopConnected}, {1101, V::BottomOpen},       {1110, V::LeftOpen},
        {1111, V::surrounded},
    };
    for (const auto& c : cases) EXPECT_EQ(VinePieceFor(c.o), c.piece) << "O = " << c.o;
    // The range from 0 to 1 is cut into quarters, and an upper edge belongs to the quarter below
    // it: 0.25 still gives 0 and 0.26 gives 1, 0.75 gives 2, and 1 gives 3 instead of running past
    // the last of the four pictures.
    EXPECT_EQ(SurroundedVariant(0), 0);
    EXPECT_EQ(SurroundedVariant(0.25f), 0);
    EXPECT_EQ(SurroundedVariant(0.26f), 1);
    EXPECT_EQ(SurroundedVariant(0.75f), 2);
    EXPECT_EQ(SurroundedVariant(1), 3);
}

// A log's piece depends on its orthogonal code, its diagonal code and flags for single neighbours.
// Rows are tried from the top, so moving one can change the piece of a log that fits several. Row
// 22 is what remains when nothing fits, and it leaves the picture unchanged.
TEST(LogTableTest, TheFirstMatchingRowDecides) {
    using P = LogPiece;
    // With nothing set, the flags say that no neighbour exists.
    LogExists none;
    LogExists peak;  // below and below-right only
    peak.below = peak.belowRight = true;
    LogExists middleR;
    middleR.belowRight = middleR.belowLeft = middleR.aboveRight = true;
    LogExists middleL;
    middleL.belowRight = middleL.belowLeft = middleL.aboveLeft = true;
    LogExists underR;
    underR.aboveRight = underR.aboveLeft = underR.belowRight = true;
    LogExists underL;
    underL.aboveRight = underL.aboveLeft = underL.belowLeft = true;
    LogExists withAbove;
    withAbove.above = true;
    const struct {
        // `o` has the vine's digits: 11 is below and left, which makes a top right corner. In `d`
        // the digits are 1000 above right, 100 above left, 10 below right and 1 below left, so the
        // 1011 of row 3 is all but above left.
        int o, d;
        LogExists e;
        int row;
        P piece;
        // `mirrored` flips the picture sideways, so one ramp piece serves both directions; `raise`
        // asks for the log to be drawn one order higher.
        bool mirrored, raise;
    } cases[] = {
        {1111, 1111, none, 1, P::surrounded, false, false},
        {10, 10, peak, 2, P::aboveAngledPeak, true, true},
        {110, 1011, middleR, 3, P::aboveAngledMiddle, false, true},
        {11, 111, middleL, 4, P::aboveAngledMiddle, true, true},
        {10, 1, none, 5, P::aboveAngledPeak, false, true},
        {0, 1010, none, 6, P::aboveAngledStart, false, false},
        {0, 101, none, 7, P::aboveAngledStart, true, false},
        {1000, 1000, withAbove, 8, P::belowAngledPeak, false, true},
        {1100, 1110, underR, 9, P::belowAngledMiddle, true, true},
        {1001, 1101, underL, 10, P::belowAngledMiddle, false, true},
        {1000, 100, withAbove, 11, P::belowAngledPeak, true, true},
        {1000, 1010, withAbove, 12, P::belowAngledStart, true, false},
        {1000, 101, withAbove, 13, P::belowAngledStart, false, false},
        {11, 0, withAbove, 14, P::TopRightCorner, false, false},
        {110, 0, withAbove, 15, P::TopLeftCorner, false, false},
        {111, 0, withAbove, 16, P::TopMiddle, false, false},
        {1001, 0, withAbove, 17, P::BottomRightCorner, false, false},
        {1011, 0, withAbove, 18, P::RightSide, false, false},
        {1100, 0, withAbove, 19, P::BottomLeftCorner, false, false},
        {1101, 0, withAbove, 20, P::BottomMiddle, false, false},
        {1110, 0, withAbove, 21, P::LeftSide, false, false},
        {1010, 0, withAbove, 22, P::unchanged, false, false},
        {0, 0, none, 22, P::unchanged, false, false},
        {101, 0, withAbove, 22, P::unchanged, false, false},
    };
    for (const auto& c : cases) {
        const LogChoice got = LogPieceFor(c.o, c.d, c.e);
        // The row is checked besides the piece because several rows share one: rows 2 and 5 both
        // give the above peak and differ only in mirroring.
        EXPECT_EQ(got.row, c.row) << "O " << c.o << " D " << c.d;
        EXPECT_EQ(got.piece, c.piece) << "row " << c.row;
        EXPECT_EQ(got.mirrored, c.mirrored) << "row " << c.row;
        EXPECT_EQ(got.raiseOrder, c.raise) << "row " << c.row;
    }
}

// Cells from the shipped templates, placed on the half-unit grid.
class CuttingCellsTest : public ::testing::Test {
  protected:
    // The component types have to be registered before the first template is loaded, as the
    // templates are built from them.
    CuttingCellsTest() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterLevelTypes();
    }
    engine::GameObject* Cell(const std::string& tmpl, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Level/" + tmpl, error);
        EXPECT_NE(t, nullptr) << error;
        return engine::Instantiate(*t, engine::Vector3{at.x, at.y, 0}, engine::Quaternion::identity());
    }
    Vine* VineAt(Vector2 at) { return Cell("Vine", at)->GetComponent<Vine>(); }
    CutableLog* LogAt(Vector2 at) { return Cell("Cutable_Log", at)->GetComponent<CutableLog>(); }
    // The order matters. A cell that is already disabled when it is destroyed counts as cut and
    // makes its neighbours re-tile; one destroyed while enabled is taken for the scene ending and
    // leaves them as they are.
    static void Cut(engine::Component* cell) {
        cell->SetEnabled(false);
        engine::Destroy(&cell->gameObject());
    }
    static const engine::Sprite* Shown(engine::Component* c) {
        return c->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }

    engine::Runtime rt;
    engine::LogCapture log;
};

TEST_F(CuttingCellsTest, ALoneVineIsUnconnectedAndOneInAFilledAreaIsSurrounded) {
    // More than five units from the block, so no cell of it can count as a neighbour on the
    // half-unit grid.
    Vine* alone = VineAt({-5.25f, 0.25f});
    std::vector<Vine*> block;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) block.push_back(VineAt({0.25f + 0.5f * x, 0.25f + 0.5f * y}));
    rt.Step();
    EXPECT_EQ(Shown(alone), alone->noConnected.get());
    // The block is filled column by column, so index 4 is column 1, row 1: the one vine with a
    // neighbour on all four sides.
    Vine* centre = block[4];
    EXPECT_EQ(centre->NeighbourCode(), 1111);
    const engine::Sprite* s = Shown(centre);
    // A surrounded vine may show one of four variants, so any of them is accepted.
    EXPECT_TRUE(s == centre->surrounded_A.get() || s == centre->surrounded_B.get() ||
                s == centre->surrounded_C.get() || s == centre->surrounded_D.get());
}

TEST_F(CuttingCellsTest, CuttingTheMiddleOfAStalkLeavesBothEndsUnconnectedInTheSameFrame) {
    Vine* top = VineAt({0.25f, 1.25f});
    Vine* mid = VineAt({0.25f, 0.75f});
    Vine* bottom = VineAt({0.25f, 0.25f});
    rt.Step();
    EXPECT_EQ(Shown(top), top->BottomConnected.get());
    EXPECT_EQ(Shown(mid), mid->TopBottomConnected.get());
    Cut(mid);
    // One step is enough for vines: the cut cell goes and both its neighbours have their new
    // pictures by the end of it.
    rt.Step();
    EXPECT_EQ(Shown(top), top->noConnected.get());
    EXPECT_EQ(Shown(bottom), bottom->noConnected.get());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The scene ending destroys enabled cells: they leave their neighbours alone.
    const engine::Sprite* before = Shown(top);
    // Destroyed without being disabled first, unlike in Cut, which is how cells go when a scene
    // ends.
    engine::Destroy(&bottom->gameObject());
    rt.Step();
    EXPECT_EQ(Shown(top), before);
}

TEST_F(CuttingCellsTest, ALogOnItsLowerRightNeighboursIsAMirroredPeakRampRisingLeft) {
    CutableLog* peak = LogAt({0.25f, 0.75f});
    LogAt({0.25f, 0.25f});  // below
    LogAt({0.75f, 0.25f});  // below-right
    engine::SpriteRenderer* sr = peak->GetComponent<engine::SpriteRenderer>();
    // Read before the first step, because tiling raises the order by one for this piece.
    const int order = sr->sortingOrder;
    rt.Step();
    // The log below gives 10 in the orthogonal code and the one below right gives 10 in the
    // diagonal code. Together they match row 2 of the table, the mirrored peak.
    EXPECT_EQ(peak->OrthogonalCode(), 10);
    EXPECT_EQ(peak->DiagonalCode(), 10);
    EXPECT_EQ(sr->sprite.get(), peak->aboveAngledPeak.get());
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->sortingOrder, order + 1);
    // The collider keeps four points, but the last two coincide, so the shape is a triangle:
    // upright on the left, flat below, and sloping from the top left corner down to the bottom
    // right.
    const std::vector<Vector2> ramp = {{-0.25f, 0.25f}, {-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, -0.25f}};
    EXPECT_EQ(peak->col->points(), ramp);
}

TEST_F(CuttingCellsTest, NeighboursOfACutLogRetileTwoFramesLaterAndDiagonalsKeepTheirs) {
    // A row of three on a row of three: cutting the top middle one.
    std::vector<CutableLog*> top, bottom;
    for (int x = 0; x < 3; ++x) {
        bottom.push_back(LogAt({0.25f + 0.5f * x, 0.25f}));
        top.push_back(LogAt({0.25f + 0.5f * x, 0.75f}));
    }
    rt.Step();
    const engine::Sprite* leftBefore = Shown(top[0]);
    const engine::Sprite* diagonalBefore = Shown(bottom[0]);
    // The left end of the upper row has neighbours to its right and below, code 110, which is the
    // top left corner.
    EXPECT_EQ(leftBefore, top[0]->TopLeftCorner.get());
    Cut(top[1]);
    rt.Step();  // the cut log goes at the end of this frame and flags its neighbours
    EXPECT_EQ(Shown(top[0]), leftBefore);
    rt.Step();
    EXPECT_EQ(Shown(top[0]), leftBefore) << "one frame after the cut";
    rt.Step();
    // With its right neighbour gone, the log has only the one below and the one below right, so
    // its codes become 10 and 10 and the corner turns into a ramp.
    EXPECT_NE(Shown(top[0]), leftBefore) << "two frames after the cut";
    // The lower left log touches the cut one only at a corner. Its diagonal code would now be
    // different, yet it keeps its picture because nothing asks it to tile again.
    EXPECT_EQ(Shown(bottom[0]), diagonalBefore) << "a diagonal neighbour is not flagged";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CuttingCellsTest, TheQuadRemovesTheLogsInsideItButNotOneItGrazesByLessThanTheShrink) {
    // Logs in a column at x 0.25: rows 0.25, 0.75, 1.25 and 1.75.
    std::vector<engine::Ref<CutableLog>> logs;
    // References turn false when their logs are destroyed, so the survivors can be told apart
    // after the cut.
    for (int y = 0; y < 4; ++y) logs.emplace_back(LogAt({0.25f, 0.25f + 0.5f * y}));
    rt.Step();
    // A quad from y 0.6 to 1.56 across the column: it misses the bottom log (top at 0.5) and
    // reaches 0.06 into the top log (from 1.5), less than the shrink takes off.
    engine::GameObject* shapeObject = engine::GameObject::Create("NEW CUT_0");
    shapeObject->transform().SetPosition({0, 0.6f, 0});
    auto* shape = shapeObject->AddComponent<LogCuttingShape>();
    auto corner = [&](const char* name, Vector2 at) {
        engine::GameObject* m = engine::GameObject::Create(name);
        m->transform().SetPosition({at.x, at.y, 0});
        // Skipping the four characters of "CUT_" leaves the bare letter, so "CUT_A" sets corner A.
        shape->UpdateCutPoint(name + 4, m);
        return m;
    };
    engine::Ref<engine::GameObject> a = corner("CUT_A", {-0.5f, 0.6f});
    corner("CUT_B", {1, 0.6f});
    corner("CUT_C", {1, 1.56f});
    corner("CUT_D", {-0.5f, 1.56f});
    // The collider has its four points as soon as the fourth corner is set, before the cut is
    // asked for.
    EXPECT_EQ(shape->col->points().size(), 4u);
    // The call only asks for the cut; the logs are gone after the steps that follow.
    shape->SetCut();
    rt.Step();
    rt.Step();
    EXPECT_TRUE(logs[0]) << "below the quad";
    // This log spans y 0.5 to 1 and the quad begins at 0.6, so a log needn't lie wholly inside to
    // be removed; it only has to reach in by more than the shrink.
    EXPECT_FALSE(logs[1]) << "inside";
    EXPECT_FALSE(logs[2]) << "inside";
    EXPECT_TRUE(logs[3]) << "grazed by 0.06";
    EXPECT_FALSE(a) << "the corner markers go";
    EXPECT_TRUE(shapeObject != nullptr);
    // The flag is down again once the cut is done, so one request doesn't go on cutting in later
    // frames.
    EXPECT_FALSE(shape->cut);
}

}  // namespace
}  // namespace level_test
