// The tool base: snapping, the press, release and touch gates, and pushing the hero out.
#include "core/cursor/game_cursor.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

TEST_F(ToolsTest, SnappingRoundsHalvesToEvenAndCentresOddSprites) {
    struct Case {
        const char* tool;  // Drop: a half-unit sprite; Block: one unit
        float x;
        float expected;
    } cases[] = {
        {"Drop", 1.3f, 1.25f},  {"Block", 1.3f, 1.5f},    {"Block", 1.25f, 1.0f},
        {"Drop", 1.25f, 0.75f}, {"Block", -1.25f, -1.0f}, {"Block", 1.75f, 2.0f},
    };
    MakeController();
    MakeStock();
    rt.Step();
    for (const Case& c : cases) {
        bpc->SetPlaceableBlock(Template(std::string("Prefabs/Tools/") + c.tool));
        CursorObject* tool = bpc->GetCursorObject();
        ASSERT_NE(tool, nullptr);
        EXPECT_FLOAT_EQ(tool->SnapToGrid({c.x, 0}, 1).x, c.expected) << c.tool << " at " << c.x;
        EXPECT_EQ(tool->placementOffset, Vector2(0, 0));
    }
}

TEST_F(ToolsTest, InTouchModeAPlacementIsLiftedHalfAUnitExceptAtTheBottomEdge) {
    StartWith("Block", 3);
    gm->touchMode = true;
    CursorObject* tool = bpc->GetCursorObject();
    // The view runs from y -3.5 to 3.5: its bottom 1/28 ends at -3.25.
    cursor = {0, -3.4f};
    EXPECT_FLOAT_EQ(tool->SnapToGrid(cursor, 1).y, -3.5f);
    EXPECT_EQ(tool->placementOffset.y, 0);
    cursor = {0, 0.1f};
    EXPECT_FLOAT_EQ(tool->SnapToGrid(cursor, 1).y, 0.5f);
    EXPECT_EQ(tool->placementOffset.y, 0.5f);
}

TEST_F(ToolsTest, AClickPlacesTheTemplateAtTheSnappedCellInTheContainer) {
    StartWith("Block", 3);
    cursor = {2.3f, 1.1f};
    Click();
    rt.Run(2);
    ASSERT_EQ(Placed(), 1);
    engine::GameObject* block = &bpc->blockContainer->transform().children()[0]->gameObject();
    EXPECT_EQ(block->transform().position(), Vector3(2.5f, 1.0f, 0));
    EXPECT_EQ(block->name, "Block(Clone)");
    EXPECT_EQ(stock->NumTilesLeft(), 2);
    EXPECT_NE(block->GetComponent<CursorObject>(), nullptr) << "a full copy, tool included";
}

class ReleaseTest : public ToolsTest {
  protected:
    ReleaseTest() {
        StartWith("Block", 5);
        gm->mouseUpPlace = true;
        cursor = {2.3f, 1.1f};
    }
};

TEST_F(ReleaseTest, PressingArmsAndReleasingPlaces) {
    Input({{0, "mouse down Left"}, {10, "mouse up Left"}});
    rt.Run(10);
    EXPECT_EQ(Placed(), 0) << "a press only arms in release mode";
    rt.Step();
    EXPECT_EQ(Placed(), 1);
}

TEST_F(ReleaseTest, AReleaseWithoutAPressSeenByTheToolDoesNothing) {
    // Down and up within one frame: the button is never seen held, so nothing armed.
    Input({{0, "mouse down Left"}, {0, "mouse up Left"}});
    rt.Run(3);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(ReleaseTest, AfterAPauseEveryControlMustBeLetGoBeforeTheNextPressArms) {
    // One placed object in the scene carries a tool copy, which notes the pause.
    Input({{0, "mouse down Left"}, {1, "mouse up Left"}});
    rt.Run(2);
    ASSERT_EQ(Placed(), 1);
    cursor = {3.3f, 1.1f};
    gm->pause = true;
    rt.Step();
    EXPECT_TRUE(gm->noPlaceOnMouseUp);
    // The click that closes the pause menu is still held when play resumes.
    Input({{0, "mouse down Left"},
           {2, "mouse up Left"},
           {5, "mouse down Left"},
           {6, "mouse up Left"}});
    rt.Step();
    gm->pause = false;
    rt.Run(3);
    EXPECT_EQ(Placed(), 1) << "the closing click places nothing";
    EXPECT_FALSE(gm->noPlaceOnMouseUp);
    rt.Run(4);
    EXPECT_EQ(Placed(), 2);
}

TEST_F(ToolsTest, WithPlaceOnlyInFrozenTimeNoGateFiresUnlessTheSlowControlIsHeld) {
    StartWith("Block", 5);
    gm->onlyPlaceBlocksOnTimeFreeze = true;
    cursor = {2.3f, 1.1f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 0);
    Input({{0, "key down LeftShift"}, {2, "mouse down Left"}, {3, "mouse up Left"}});
    rt.Run(4);
    EXPECT_EQ(Placed(), 1);
}

// A body on the "Player" layer where the hero stands.
engine::GameObject* HeroStandIn(Vector2 feet) {
    engine::GameObject* go = engine::GameObject::Create("Hero");
    go->tag = "Player";
    go->SetLayer(engine::Layers::NameToLayer("Player"));
    go->transform().SetPosition(feet);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.5f, 0.875f});
    box->SetOffset({0, 0.4375f});
    box->isTrigger = true;
    return go;
}

TEST_F(ToolsTest, AHeroInsideANewBlockIsPushedUpHalfWayToTheCopysTop) {
    StartWith("Block", 5);
    // The block goes to (0.5, 0.5); its collider copy's top is at 0.95.
    engine::GameObject* inside = HeroStandIn({0.5f, 0.7f});
    // Its box overlaps the copy's side, but the ray from its centre misses the copy.
    engine::GameObject* beside = HeroStandIn({1.15f, 0.2f});
    cursor = {0.6f, 0.6f};
    Click();
    rt.Run(2);
    ASSERT_EQ(Placed(), 1);
    EXPECT_FLOAT_EQ(inside->transform().position().y, 0.7f + 0.25f * 0.5f);
    EXPECT_FLOAT_EQ(beside->transform().position().y, 0.2f);
}

TEST_F(ToolsTest, InTouchModeThePressGateFiresWhenTheCursorFingerLifts) {
    engine::GameObject::Create("Touch")->AddComponent<MultiTouchManager>();
    StartWith("Block", 5);
    gm->touchMode = true;
    cursor = {2.3f, 0.6f};
    Input({{0, "touch began 0 400 300"}, {5, "touch ended 0"}});
    rt.Run(5);
    EXPECT_EQ(Placed(), 0);
    rt.Step();
    EXPECT_EQ(Placed(), 1);
}

}  // namespace
}  // namespace tools_test
