// The stock: counts, unlimited kinds, removal and selection, counts on icons and bubbles, and
// pickups.
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tools/stock/pickup.h"
#include "tools/stock/pickup_numbers.h"
#include "tools/stock/tile_icon.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Feeds tools into the stock with GetTile, spends them with UseTile and checks three views of the
// result: the stored counts and order, the kind handed to the controller, and the digits on icons
// and bubbles. Three templates stand for three kinds, and a kind's index is its place in the order
// of arrival until a removal shifts it. Negative counts mean unlimited and still go down with use,
// while a kind that reaches 0 leaves the stock. Unless cycling or a touch moves it, the selection
// stays on the first kind, and the tests pass -1 to UseTile to spend from the selected one.
class StockTest : public ToolsTest {
  protected:
    // Each test starts with an empty stock that has already run one frame beside its controller.
    // The templates are fetched but not added.
    StockTest() {
        MakeController();
        MakeStock();
        rt.Step();
        a = Template("Prefabs/Tools/Block");
        b = Template("Prefabs/Tools/Umbrella");
        c = Template("Prefabs/Tools/Ladder");
    }
    engine::GameObject* Selected() const { return bpc->platform.get(); }
    // The index must belong to a kind in the stock, as the icon list is read without a check. The
    // pointer is good only while that icon exists.
    PickupNumbers* IconNumber(int kind) const {
        return stock->tileIcons[static_cast<size_t>(kind)]->GetComponent<TileIcon>()->number.get();
    }
    engine::GameObject *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(StockTest, CountsStopAtNineAndAnUnlimitedBubbleMakesAKindUnlimited) {
    stock->GetTile(a, nullptr, 7);
    // 7 and 5 would make 12, and the count stops at 9.
    stock->GetTile(a, nullptr, 5);
    EXPECT_EQ(stock->NumTilesLeft(), 9);
    // The limit also holds for a kind's first bubble, not just when adding to an existing count.
    stock->GetTile(b, nullptr, 12);
    EXPECT_EQ(stock->tileTotals[1], 9);
    // The gift of -1 replaces the 9 instead of being added, which would have given 8.
    stock->GetTile(a, nullptr, -1);
    EXPECT_EQ(stock->NumTilesLeft(), -1);
    stock->UseTile(-1, false);
    stock->UseTile(-1, false);
    EXPECT_EQ(stock->NumTilesLeft(), -3) << "still unlimited";
    EXPECT_EQ(stock->GetNumTilePrefabs(), 2);
    // The first kind holds -3 by now but enters the total as -1, so the sum is 8 and not 6.
    EXPECT_EQ(stock->GetTotalTilesInInventory(), -1 + 9);
    stock->UseTile(-1, true);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 1) << "removeInfinite takes an unlimited kind away";
}

TEST_F(StockTest, TheFirstKindIsSelectedAndHandedToTheController) {
    stock->GetTile(a, nullptr, 2);
    stock->GetTile(b, nullptr, 2);
    // Adding a second kind leaves the selection where it was.
    EXPECT_EQ(Selected(), a);
    EXPECT_EQ(stock->selectedTileNumber->number, 2);
    stock->CycleRight();
    EXPECT_EQ(Selected(), b);
    // With two kinds, a second step to the right wraps round to the first, and the step left after
    // it wraps the other way.
    stock->CycleRight();
    EXPECT_EQ(Selected(), a);
    stock->CycleLeft();
    EXPECT_EQ(Selected(), b);
}

TEST_F(StockTest, OneKindReselectsItselfWhenCycled) {
    stock->GetTile(a, nullptr, 2);
    // Kept just to compare addresses. The object may be gone after the cycle, so the pointer must
    // not be followed.
    engine::GameObject* before = bpc->GetPreview();
    stock->CycleRight();
    EXPECT_EQ(Selected(), a);
    EXPECT_NE(bpc->GetPreview(), before) << "the preview is rebuilt";
}

TEST_F(StockTest, RemovingAKindMovesTheSelectionByItsRules) {
    struct Case {
        int selected;  // the kind whose last unit is used
        engine::GameObject* then;
        int index;
    };
    // The selection goes to the left neighbour, or stays at index 0 when the first kind goes: 1
    // gives 0, 2 gives 1, 0 gives 0. In the last case that slot now holds the second kind.
    for (const Case& k : {Case{1, a, 0}, Case{0, b, 0}, Case{2, b, 1}}) {
        stock->ClearInventory();
        stock->GetTile(a, nullptr, 1);
        stock->GetTile(b, nullptr, 1);
        stock->GetTile(c, nullptr, 1);
        stock->TouchSelectTile(k.selected);
        // Each kind has a single unit, so one use removes it.
        stock->UseTile(-1, false);
        EXPECT_EQ(stock->GetNumTilePrefabs(), 2);
        EXPECT_EQ(Selected(), k.then) << "used the last unit of kind " << k.selected;
        EXPECT_EQ(stock->currentTile, k.index);
        // The remaining icons sit side by side from the bar's start.
        for (int i = 0; i < 2; ++i)
            EXPECT_FLOAT_EQ(stock->tileIcons[static_cast<size_t>(i)]->transform().localPosition().x,
                            static_cast<float>(i));
    }
    // The middle kind used up: the third slid into its slot, unselected and small.
    stock->ClearInventory();
    stock->GetTile(a, nullptr, 1);
    stock->GetTile(b, nullptr, 1);
    stock->GetTile(c, nullptr, 1);
    stock->TouchSelectTile(1);
    stock->UseTile(-1, false);
    // The third kind moved from index 2 to 1. Its icon must not inherit the larger size of the
    // selected icon that stood there.
    EXPECT_EQ(stock->tilePrefabs[1].get(), c);
    EXPECT_FLOAT_EQ(stock->tileIcons[1]->transform().localScale().x, 0.7f);
}

TEST_F(StockTest, AKindReachingZeroLeavesTheStockSoNoBubbleMakesItUnlimited) {
    stock->GetTile(a, nullptr, -1);
    stock->UseTile(-1, false);
    stock->UseTile(-1, false);
    ASSERT_EQ(stock->NumTilesLeft(), -3);
    stock->GetTile(a, nullptr, 3);
    // -3 and 3 make 0, and the kind is dropped. Had it stayed, one more use would give -1, which
    // reads as unlimited.
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
    EXPECT_EQ(stock->NumTilesLeft(), 0);
    // A finite bubble for a kind held unlimited otherwise adds its count.
    stock->GetTile(a, nullptr, -1);
    stock->GetTile(a, nullptr, 3);
    // -1 and 3 make 2: the finite gift turns the unlimited kind into a counted one.
    EXPECT_EQ(stock->NumTilesLeft(), 2);
}

TEST_F(StockTest, CountsBelowHideBelowAreNotDrawn) {
    stock->GetTile(a, nullptr, 1);
    stock->GetTile(b, nullptr, 1);
    stock->GetTile(c, nullptr, -1);
    // The same count of 1 is hidden on the selected icon and drawn on the others, so the threshold
    // belongs to each number and not to the count.
    EXPECT_FALSE(IconNumber(0)->Shown()) << "the selected icon hides its small count";
    ASSERT_TRUE(IconNumber(1)->Shown()) << "icons draw a 1";
    EXPECT_EQ(IconNumber(1)->sr->sprite->name(), "num 1");
    // -1 lies below any such threshold but is still drawn, as the infinity sprite.
    EXPECT_EQ(IconNumber(2)->sr->sprite->name(), "num inf");

    engine::GameObject* bubble = engine::Instantiate(*Template("Prefabs/Tools/Pickup_Bubble"));
    // Lets the new bubble and the icons' numbers run their start, which could otherwise bring a
    // hidden digit back.
    rt.Step();
    EXPECT_FALSE(IconNumber(0)->Shown()) << "still hidden once the count has started";
    Pickup* pickup = bubble->GetComponent<Pickup>();
    EXPECT_FALSE(pickup->numberRef->Shown()) << "a bubble granting 1 shows no digit";
    pickup->numberRef->number = 3;
    // Changing the number is not enough by itself here: this call makes the display follow it.
    pickup->numberRef->UpdateNumber();
    EXPECT_TRUE(pickup->numberRef->Shown());
}

TEST_F(StockTest, TheInfiniteBlocksCheatKeepsCountsButACheckpointStillEmpties) {
    gm->cheats->infiniteBlocks = true;
    stock->GetTile(a, nullptr, 2);
    stock->UseTile(-1, false);
    EXPECT_EQ(stock->NumTilesLeft(), 2);
    stock->ClearInventory();
    // The cheat stops use from lowering counts, but clearing goes past it and also sets the
    // selected number to 0.
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
    EXPECT_EQ(stock->selectedTileNumber->number, 0);
}

TEST_F(StockTest, TheHeroTouchingABubbleCollectsItsTools) {
    engine::GameObject* bubble =
        engine::Instantiate(*Template("Prefabs/Tools/Pickup_Bubble"), Vector3{3, 1.5f, 0});
    engine::Ref<engine::GameObject> kept = bubble;
    // Set before the first frame, so the bubble starts with a grant of 4 instead of its
    // template's.
    bubble->GetComponent<Pickup>()->pickupNumber = 4;
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->tag = "Player";
    hero->transform().SetPosition({0, 1, 0});
    hero->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    hero->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    // The hero is still 3 units away, so these frames show that the bubble gives nothing until it
    // is touched.
    rt.Run(2);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
    hero->transform().SetPosition({3, 1, 0});
    rt.Run(2);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 1);
    EXPECT_EQ(stock->NumTilesLeft(), 4);
    // The collected kind is selected at once because the stock was empty, and the preview takes
    // the block's sprite.
    EXPECT_EQ(Selected(), a);
    EXPECT_EQ(bpc->GetPreview()->GetComponent<engine::SpriteRenderer>()->sprite->name(), "block");
    EXPECT_FALSE(kept) << "the bubble is gone";
}

}  // namespace
}  // namespace tools_test
