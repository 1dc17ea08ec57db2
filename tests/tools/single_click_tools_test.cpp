// The single-click tools: what refuses a spot, the balloon's one-at-a-time rule, drops over
// enemies, ladders anywhere, and a count of 0.
#include "tools/single_click/single_click_tools.h"
#include "engine/render/sprite_renderer.h"
#include "tools_fixture.h"
#include "tools/stock/touch_inventory.h"
#include "tools/stock/tile_icon.h"
#include "tools/stock/pickup_numbers.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/render/camera.h"

namespace tools_test {
namespace {

// Clicks one tool at a chosen spot and then compares the number of placed objects with the units
// left in the stock, which must move together: a placement costs one unit, a refusal none. Tests
// that check the preview's tint for a spot expect it to agree with what a click there does. Rules
// that depend on the level, such as whether a balloon exists or who is told of a new berry, enter
// through ToolLevel hooks that a test replaces before it selects the tool. The last test leaves
// placing aside and taps an icon on the touch strip to change the selection.
TEST_F(ToolsTest, ABlockIsRefusedOnlyOverTheFourBlockingLayers) {
    // The trigger flag is mixed on purpose: NoPlacement refuses as a trigger while Slopes accepts
    // as a solid, so the layer decides and not solidity.
    struct Case {
        const char* layer;
        bool trigger;
        bool placed;
    } cases[] = {
        {"Collide", false, false}, {"NoPlacement", true, false}, {"PlayerNoPlaceBox", true, false},
        {"Enemies", false, false}, {"Default", true, true},      {"Water", true, true},
        {"Interact", true, true},  {"Slopes", false, true},
    };
    // Four of the eight rows place a block, so 9 units last through the loop and 5 are left.
    StartWith("Block", 9);
    int placed = 0;
    float x = -6;
    for (const Case& c : cases) {
        // An obstacle filling the cell (x + 0.5, 1.5), and a click on it.
        Box(c.layer, {x, 1}, {x + 1, 2}, c.layer, c.trigger);
        cursor = {x + 0.6f, 1.6f};
        // A frame of hovering before the click, so the tint shows the tool's verdict on the spot
        // before anything has been placed.
        rt.Step();
        const engine::Color tint = bpc->previewRenderer->color;
        EXPECT_EQ(tint, c.placed ? bpc->previewColor : bpc->notPlaceableColor) << c.layer;
        const int before = stock->NumTilesLeft();
        Click();
        rt.Run(2);
        // Earlier blocks stay in the world, so the expected number is a running total.
        if (c.placed) ++placed;
        EXPECT_EQ(Placed(), placed) << c.layer;
        EXPECT_EQ(stock->NumTilesLeft(), before - (c.placed ? 1 : 0))
            << c.layer << ": a refused click leaves the stock alone";
        // Obstacles are one unit wide, so steps of 1.5 leave half a unit between them: -6 to -5,
        // then -4.5 to -3.5.
        x += 1.5f;
    }
}

TEST_F(ToolsTest, ASecondBalloonIsRefusedWhileTheFirstExists) {
    bool balloonExists = true;
    // The hook reads the local by reference, so changing the variable later changes the answer
    // without installing the hook again.
    ToolLevel::balloonPresent = [&] { return balloonExists; };
    StartWith("Balloon", 3);
    cursor = {1.2f, 1.2f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(bpc->previewRenderer->color, bpc->notPlaceableColor);
    balloonExists = false;
    // Same spot and same tool as the refused click. The hook's answer is the one thing that
    // changed, so it alone explains the placement.
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 1);
}

TEST_F(ToolsTest, InReleaseModeTheBalloonNeverPlaces) {
    StartWith("Balloon", 3);
    gm->mouseUpPlace = true;
    cursor = {1.2f, 1.2f};
    Click();
    // One frame more than the other clicks here get, so a placement that came with the release
    // would have time to show.
    rt.Run(3);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(ToolsTest, ADropGoesOverAnEnemyOnlyWhenItsTemplateAllowsIt) {
    engine::GameObject* drop = Template("Prefabs/Tools/Drop");
    StartWith("Drop", 3);
    Box("Enemy", {1, 1}, {2, 2}, "Enemies");
    cursor = {1.4f, 1.4f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 0);
    // Written on the template while the tool is already selected: the next click must follow it
    // without the tool being selected again.
    drop->GetComponent<DropCO>()->allowPlaceOnEnemeis = true;
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 1);
}

TEST_F(ToolsTest, ALadderGoesAnywhereAndMovesNoHero) {
    StartWith("Ladder", 3);
    // The wall covers the whole cell under the cursor, a spot where the block tool would be
    // refused.
    Box("Wall", {0, 0}, {2, 2});
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->SetLayer(engine::Layers::NameToLayer("Player"));
    // The hero stands in the cell that gets the ladder, so a tool that pushed him clear would
    // change the height checked at the end.
    hero->transform().SetPosition({0.5f, 0.3f});
    hero->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.9f});
    cursor = {0.6f, 0.6f};
    rt.Step();
    EXPECT_EQ(bpc->previewRenderer->color, bpc->previewColor);
    EXPECT_EQ(bpc->previewRenderer->sortingLayerName, "Tiles Front")
        << "the preview sorts like the ladder itself";
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 1);
    EXPECT_FLOAT_EQ(hero->transform().position().y, 0.3f);
}

TEST_F(ToolsTest, NoToolPlacesWithACountOfZero) {
    StartWith("Block", 2);
    // Sets the count directly, which skips the removal that using up a kind brings. The tool stays
    // selected with 0 units, the state this test needs.
    stock->tileTotals[0] = 0;
    cursor = {1.2f, 1.2f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(stock->NumTilesLeft(), 0) << "a count of 0 must never turn into -1, unlimited";
}

TEST_F(ToolsTest, APlacedBerryJoinsTheCaterpillarsFood) {
    int berries = 0;
    // Installed before the tool is selected, so a call made by the template itself would be
    // counted too.
    ToolLevel::addBerry = [&](engine::Transform& t) {
        EXPECT_EQ(t.gameObject().name, "Caterpillar Berry(Clone)");
        ++berries;
    };
    StartWith("Caterpillar_Berry", 3);
    EXPECT_EQ(berries, 0) << "the template's own component never wakes";
    cursor = {1.2f, 1.2f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 1);
    // Exactly one: the placed copy reports itself once, and the preview shown meanwhile adds
    // nothing.
    EXPECT_EQ(berries, 1);
}

// The game's own answer, with no level balloon built yet: the balloon placed before counts.
TEST_F(ToolsTest, APlacedBalloonRefusesTheNextOne) {
    // No balloonPresent hook is set by this test, so the refusal rests on the balloon placed by
    // the first click.
    StartWith("Balloon", 3);
    cursor = {1.2f, 1.2f};
    Click();
    rt.Run(2);
    ASSERT_EQ(Placed(), 1);
    // Two units to the side, so the second click does not meet the first balloon itself.
    cursor = {3.2f, 1.2f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 1);
    EXPECT_EQ(stock->NumTilesLeft(), 2);
}

// Fault: a bubble that brought the selected kind to 0 removed it from the stock but left its
// preview and tool working, so the empty stock still placed.
TEST_F(ToolsTest, ABubbleThatEmptiesTheStockTakesThePreviewAndTheToolWithIt) {
    StartWith("Block", -1);
    // An unlimited kind still counts down, from -1 to -2 to -3. That makes a gift of 3 land
    // exactly on 0.
    stock->UseTile(-1, false);
    stock->UseTile(-1, false);
    ASSERT_EQ(stock->NumTilesLeft(), -3);
    rt.Step();
    // Makes sure there is a preview to lose, otherwise its absence later would mean nothing.
    ASSERT_TRUE(bpc->preview);
    stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 3);
    rt.Run(2);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
    EXPECT_FALSE(bpc->preview);
    cursor = {1.2f, 1.2f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(ToolsTest, TheTouchStripCentresItsIconsAndAFingerOnOneSelectsThatTool) {
    engine::GameObject::Create("Touch Manager")->AddComponent<MultiTouchManager>();
    StartWith("Block", 2);
    // Gives the stock a second kind, so that the strip's icon 1 has a tool at index 1 to select.
    stock->GetTile(Template("Prefabs/Tools/Umbrella"), nullptr, 1);
    TouchInventory* strip = engine::GameObject::Create("Touch Strip")->AddComponent<TouchInventory>();
    // The icon template has to be in place before CreateTile makes icons from it.
    strip->tileIcon = Template("Prefabs/Tools/Tile_Icon");
    rt.Step();
    strip->CreateTile(nullptr, 2);
    strip->CreateTile(nullptr, 12);
    ASSERT_EQ(strip->tileIcons.size(), 2u);
    // Two icons one unit apart, centred on 0, sit at -0.5 and 0.5.
    EXPECT_FLOAT_EQ(strip->tileIcons[0]->transform().localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(strip->tileIcons[1]->transform().localPosition().x, 0.5f);
    // The icon was made with 12 and shows 9, the same ceiling as the stock's counts.
    EXPECT_EQ(strip->tileIcons[1]->GetComponent<TileIcon>()->number->number, 9);

    // Touch events are given in screen pixels, so the icon's world position is converted through
    // the main camera first.
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(strip->tileIcons[1]->transform().position());
    Input({{0, "touch began 0 " + std::to_string(at.x) + " " + std::to_string(at.y)},
           {2, "touch ended 0"}});
    // One step handles the touch's start but not its end two frames later, so the finger is still
    // down for the checks below.
    rt.Step();
    EXPECT_EQ(stock->GetCurrentTile(), 1);
    // The finger is marked as used by the icon that took it.
    EXPECT_TRUE(MultiTouchManager::Instance->FingerUsedCheck(0));

    strip->RemoveTile(0);
    rt.Step();
    ASSERT_EQ(strip->tileIcons.size(), 1u);
    strip->ClearInentory();
    EXPECT_TRUE(strip->tileIcons.empty());
}

}  // namespace
}  // namespace tools_test
