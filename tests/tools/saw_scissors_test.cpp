// The saw and the scissors on shipped log and vine cells: finding the trunk's side, level and
// slanted cuts, a cancelled drag, two cuts paired by their stretch of x removing the logs
// between them, the pairing forgotten when the tool is set up again; the scissors' tint, one
// snip per clip, a target that vanished during the snip, and a bridge cut once.
#include "engine/render/sprite_renderer.h"
#include "level/cutting/cutable_log.h"
#include "level/cutting/vine.h"
#include "tools/bridge/bridge_co.h"
#include "tools/cutting/saw_co.h"
#include "tools/cutting/scissors_co.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

class CuttingToolTest : public ToolsTest {
  protected:
    engine::GameObject* Cell(const std::string& tmpl, Vector2 at) {
        return engine::Instantiate(*Template("Prefabs/Level/" + tmpl), Vector3{at.x, at.y, 0},
                                   engine::Quaternion::identity());
    }
    // A trunk of log cells from x0 to x1, y 0 to 2.
    std::vector<engine::Ref<CutableLog>> Trunk(float x0, float x1) {
        std::vector<engine::Ref<CutableLog>> out;
        for (float x = x0 + 0.25f; x < x1; x += 0.5f)
            for (float y = 0.25f; y < 2; y += 0.5f)
                out.emplace_back(Cell("Cutable_Log", {x, y})->GetComponent<CutableLog>());
        return out;
    }
    // Press at `from`, move to `to`, let go.
    void Drag(Vector2 from, Vector2 to) {
        cursor = from;
        rt.Step();
        Input({{0, "mouse down Left"}});
        rt.Step();
        cursor = to;
        rt.Run(2);
        Input({{0, "mouse up Left"}});
        rt.Step();
    }
    SawCO* Saw() { return Template("Prefabs/Tools/Saw")->GetComponent<SawCO>(); }
    static int Alive(const std::vector<engine::Ref<CutableLog>>& logs) {
        int n = 0;
        for (auto& l : logs) n += l ? 1 : 0;
        return n;
    }
};

TEST_F(CuttingToolTest, APointerInsideATrunkMovesOutToTheSideTheProbesClearFirst) {
    Trunk(2, 4);
    StartWith("Saw", 3);
    const struct {
        float x;
        float side;
    } cases[] = {{2.6f, 2}, {3.4f, 4}, {1.2f, 2}, {4.9f, 4}};
    for (const auto& c : cases) {
        cursor = {c.x, 0.8f};
        rt.Step();
        EXPECT_FLOAT_EQ(bpc->preview->transform().position().x, c.side) << c.x;
        EXPECT_FLOAT_EQ(bpc->preview->transform().position().y, 0.75f) << "a cell's middle";
        EXPECT_EQ(bpc->previewRenderer->color, bpc->previewColor);
    }
    cursor = {12, 0.8f};  // no wood within 7.5 units
    rt.Step();
    EXPECT_EQ(bpc->previewRenderer->color, bpc->notPlaceableColor);
}

TEST_F(CuttingToolTest, ADragAcrossFindsTheFarSideLevelOrRaisedByTheTrunksWidth) {
    Trunk(2, 3);
    StartWith("Saw", 3);
    SawCO* saw = Saw();
    Drag({1.6f, 0.8f}, {3.5f, 0.75f});
    EXPECT_EQ(saw->cutPointA, (Vector2{2, 0.75f}));
    EXPECT_EQ(saw->cutPointB, (Vector2{3, 0.75f}));
    EXPECT_EQ(saw->cutDictionary.count({2.0f, 3.0f}), 1u);
    EXPECT_EQ(stock->NumTilesLeft(), 2);
    Drag({1.6f, 0.3f}, {3.5f, 2.3f});  // the pointer two units up: 45 degrees
    EXPECT_EQ(saw->cutPointB, (Vector2{3, 1.25f}));
    EXPECT_EQ(stock->NumTilesLeft(), 1);
}

TEST_F(CuttingToolTest, ADragAwayFromTheTrunkCancelsTheCutAndCostsNothing) {
    Trunk(2, 3);
    StartWith("Saw", 3);
    Drag({1.6f, 0.8f}, {0.5f, 0.8f});
    EXPECT_FALSE(Saw()->mouseDown);
    EXPECT_TRUE(Saw()->cutDictionary.empty());
    EXPECT_EQ(stock->NumTilesLeft(), 3);
    rt.Step();
    EXPECT_EQ(engine::World::Current().Find("CUT_A"), nullptr);
}

TEST_F(CuttingToolTest, TwoCutsOverTheSameStretchRemoveTheLogsBetweenThem) {
    auto logs = Trunk(2, 3);  // 2 columns of 4
    Trunk(5, 6.5f);           // a wider trunk: its cut spans other x values
    StartWith("Saw", 9);
    Drag({1.6f, 0.3f}, {3.5f, 0.3f});  // the bottom row
    Drag({4.6f, 1.3f}, {7, 1.3f});     // the other trunk: not a pair
    rt.Run(2);
    EXPECT_EQ(Alive(logs), 8);
    Drag({1.6f, 1.3f}, {3.5f, 1.3f});  // three rows up: pairs with the first
    rt.Run(3);
    EXPECT_EQ(Alive(logs), 2) << "the rows the cuts pass through and those between them";
    EXPECT_EQ(stock->NumTilesLeft(), 6) << "one unit per cut";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CuttingToolTest, ACutMadeBeforeTheToolIsSetUpAgainCanNoLongerBePaired) {
    auto logs = Trunk(2, 3);
    StartWith("Saw", 3);
    stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 3);
    Drag({1.6f, 0.3f}, {3.5f, 0.3f});
    stock->CycleRight();
    rt.Step();
    stock->CycleLeft();
    rt.Step();
    EXPECT_TRUE(Saw()->cutDictionary.empty());
    Drag({1.6f, 1.3f}, {3.5f, 1.3f});
    rt.Run(3);
    EXPECT_EQ(Alive(logs), 8);
}

class ScissorsTest : public CuttingToolTest {
  protected:
    ScissorsCO* Scissors() { return Template("Prefabs/Tools/Scissors")->GetComponent<ScissorsCO>(); }
    // Long enough for the snip clip (a third of a second).
    void SnipClip() { rt.Run(30); }
};

TEST_F(ScissorsTest, AHoveredVineIsTintedUntilThePointerLeavesAndAHeldButtonSnipsOnePerClip) {
    engine::Ref<Vine> a = Cell("Vine", {1.25f, 1.25f})->GetComponent<Vine>();
    engine::Ref<Vine> b = Cell("Vine", {1.75f, 1.25f})->GetComponent<Vine>();
    StartWith("Scissors", 5);
    auto* sr = a->GetComponent<engine::SpriteRenderer>();
    cursor = {1.2f, 1.3f};
    rt.Step();
    EXPECT_EQ(Scissors()->target.get(), &a->gameObject());
    EXPECT_EQ(sr->color, Scissors()->targetDestroyColor);
    cursor = {3, 3};
    rt.Step();
    EXPECT_EQ(sr->color, engine::Color::white());
    // Held over one cell, then over the next: one snip each.
    cursor = {1.2f, 1.3f};
    Input({{0, "mouse down Left"}});
    rt.Step();
    EXPECT_TRUE(Scissors()->cutting);
    cursor = {1.8f, 1.3f};
    SnipClip();
    EXPECT_FALSE(a);
    EXPECT_EQ(stock->NumTilesLeft(), 4);
    SnipClip();
    EXPECT_FALSE(b);
    EXPECT_EQ(stock->NumTilesLeft(), 3);
}

// A target that goes away while the snip clip plays costs no unit (the game used to charge it).
TEST_F(ScissorsTest, AVineThatVanishedDuringTheSnipCostsNothing) {
    engine::GameObject* vine = Cell("Vine", {1.25f, 1.25f});
    StartWith("Scissors", 5);
    cursor = {1.2f, 1.3f};
    Click();
    rt.Run(2);
    ASSERT_TRUE(Scissors()->cutting);
    engine::Destroy(vine);
    SnipClip();
    EXPECT_FALSE(Scissors()->cutting);
    EXPECT_EQ(stock->NumTilesLeft(), 5);
}

TEST_F(ScissorsTest, ABridgeIsCutOnceAndThenIsNoTarget) {
    Box("Ground", {-10, -1}, {10, 0});
    engine::GameObject* place = Cell("Place_Bridge", {0, 0});
    StartWith("Scissors", 5);
    rt.Step();
    BridgeCO* record = place->GetComponent<BridgeCO>()->builtBridgeRef.get();
    ASSERT_NE(record, nullptr);
    cursor = {0, -0.1f};  // on the deck
    rt.Step();
    EXPECT_EQ(record->logsr[0]->color, Scissors()->targetDestroyColor);
    Click();
    SnipClip();
    EXPECT_FALSE(record->enabled());
    EXPECT_EQ(stock->NumTilesLeft(), 4);
    Click();
    SnipClip();
    EXPECT_FALSE(Scissors()->target);
    EXPECT_EQ(stock->NumTilesLeft(), 4);
}

}  // namespace
}  // namespace tools_test
