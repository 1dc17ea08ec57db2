// The cart-track tool: a drag to the right draws track point by point, each rise and each change
// of rise capped, one unit of stock per ten points, and a drag never outlives its selection.
#include "tools/cart_track/cart_track_co.h"

#include "core/cursor/game_cursor.h"

#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

class CartTrackTest : public ToolsTest {
  protected:
    CartTrackCO* Tool() { return Template("Prefabs/Tools/Cart_Track")->GetComponent<CartTrackCO>(); }

    // Presses at `at` (a grid point) and holds the button.
    void PressAt(Vector2 at) {
        cursor = at + Vector2{0.05f, 0.05f};
        Input({{0, "mouse down Left"}});
        rt.Step();
    }
    // One frame with the cursor at `at`.
    void DragTo(Vector2 at) {
        cursor = at;
        rt.Step();
    }
    void Release() {
        Input({{0, "mouse up Left"}});
        rt.Step();
    }

    static std::vector<engine::GameObject*> Live(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == name && !go->destroyRequested()) out.push_back(go);
        return out;
    }
    static Vector2 At(engine::GameObject* go) { return go->transform().position(); }
};

TEST_F(CartTrackTest, FiveUnitsOfLevelDragAreElevenFlatPointsAndOneUnitOfStock) {
    StartWith("Cart_Track", 2);
    CartTrackCO* tool = Tool();
    tool->tilesUsed = 0;
    PressAt({0, 1});
    EXPECT_TRUE(gm->grabMode);
    for (int i = 1; i <= 10; ++i) {
        DragTo({0.5f * static_cast<float>(i) + 0.1f, 1.05f});
        EXPECT_EQ(stock->NumTilesLeft(), i < 9 ? 2 : 1) << "after point " << i + 1;
    }
    Release();
    EXPECT_FALSE(tool->mouseDown);
    EXPECT_FALSE(gm->grabMode);
    EXPECT_EQ(tool->tilesUsed, 1) << "the eleventh point counts towards the next unit";

    ASSERT_EQ(Live("TRACK").size(), 1u);
    engine::GameObject* track = Live("TRACK")[0];
    EXPECT_EQ(At(track), Vector2(0, 1));
    EXPECT_EQ(track->layer(), engine::Layers::NameToLayer("Track"));
    const std::vector<engine::GameObject*> pieces = Live("Track Piece");
    ASSERT_EQ(pieces.size(), 10u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(At(pieces[i]), Vector2(0.5f * static_cast<float>(i + 1), 1));
        EXPECT_EQ(pieces[i]->GetComponent<engine::SpriteRenderer>()->sprite, tool->flat);
        EXPECT_NE(pieces[i]->GetComponent("DieIfOffScreen"), nullptr);
    }
    ASSERT_EQ(Live("Track End").size(), 1u);
    EXPECT_EQ(At(Live("Track End")[0]), Vector2(5, 1));

    // One closed band under the points: tops left to right, then bottoms back, then the first
    // top again; it starts a quarter unit left of the first point.
    const std::vector<Vector2> path = track->GetComponent<engine::PolygonCollider2D>()->points();
    ASSERT_EQ(path.size(), 25u);
    EXPECT_EQ(path.front(), Vector2(-0.25f, -0.03f));
    EXPECT_EQ(path.back(), path.front());
    EXPECT_EQ(path[11], Vector2(5, -0.03f));
    EXPECT_EQ(path[12], Vector2(5, -0.23f));
    EXPECT_EQ(path[23], Vector2(-0.25f, -0.23f));
    // A cart's ray finds the band's top.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        {2.2f, 2}, {0, -1}, 2, engine::LayerMask::GetMask({"Track"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 0.97f, 1e-4f);
}

TEST_F(CartTrackTest, RisesAndChangesOfRiseAreCappedAndFallsAreFlippedRises) {
    StartWith("Cart_Track", 5);
    CartTrackCO* tool = Tool();
    PressAt({0, 0});
    const struct {
        float cursorY;
        float rise;  // of the piece this point adds
        const char* sprite;
    } steps[] = {
        {2.0f, 0.5f, "one"},    // 2 above a flat piece: the change is held to 0.5
        {2.5f, 1.0f, "two"},    // 1 more: the rise itself is held to 1
        {1.5f, 0.5f, "one"},    // level after a rise of 1: 0.5, then
        {2.0f, 0.0f, "flat"},   // level again: flat
        {1.75f, -0.25f, "half"},
        {1.25f, -0.5f, "one"},
        {9.0f, 0.0f, "flat"},   // far above the view: held at its top edge, then capped
    };
    float y = 0, x = 0;
    for (const auto& s : steps) {
        x += 0.5f;
        DragTo({x + 0.1f, s.cursorY});
        y += s.rise;
        EXPECT_FLOAT_EQ(tool->lastPart, s.rise) << "cursor at " << s.cursorY;
        EXPECT_EQ(tool->lastPt, Vector2(x, y));
        engine::GameObject* piece = Live("Track Piece").back();
        auto* sr = piece->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sr->sprite->name(), std::string("track ") + s.sprite) << "cursor at " << s.cursorY;
        EXPECT_EQ(sr->flipX, s.rise < 0);
        // A fall stands at the previous point, its flip reaching to this one.
        EXPECT_EQ(At(piece), s.rise < 0 ? Vector2(x - 0.5f, y - s.rise) : Vector2(x, y));
    }
}

TEST_F(CartTrackTest, MovingLeftOrStraightUpAddsNoPoint) {
    StartWith("Cart_Track", 5);
    PressAt({1, 1});
    DragTo({0.4f, 1});
    DragTo({1.1f, 2.5f});
    EXPECT_TRUE(Live("Track Piece").empty());
    DragTo({1.6f, 1});
    EXPECT_EQ(Live("Track Piece").size(), 1u);
}

TEST_F(CartTrackTest, TheLastUnitEndsTheTrackOnItsTenthPointAndLetsTimeRun) {
    StartWith("Cart_Track", 1);
    CartTrackCO* tool = Tool();
    tool->tilesUsed = 0;
    engine::Time::timeScale = 0.25f;
    PressAt({0, 1});
    for (int i = 1; i <= 12; ++i) DragTo({0.5f * static_cast<float>(i) + 0.1f, 1});
    EXPECT_FALSE(tool->mouseDown);
    EXPECT_EQ(Live("Track Piece").size(), 9u) << "ten points in all";
    EXPECT_EQ(Live("Track End").size(), 1u);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(bpc->preview);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
}

// With a gamepad the cursor is not the mouse's: each point pushes it half a unit right, ahead
// of the stick.
TEST_F(CartTrackTest, WithoutMouseModeEveryPointPushesTheCursorHalfAUnitRight) {
    StartWith("Cart_Track", 5);
    ToolCursor::standIn = nullptr;
    GameCursor* real = GameCursor::Instance.get();
    ASSERT_NE(real, nullptr);
    real->mouseMode = false;
    auto put = [&](Vector2 p) {
        real->SetMenuCursorPos(p);
        real->lastCursorPos = real->cursorPos;
    };
    put({1.05f, 1.05f});
    Input({{0, "pad 0 button down A"}});
    rt.Step();
    ASSERT_FALSE(gm->mouseMode);
    ASSERT_EQ(Live("TRACK").size(), 1u);
    EXPECT_EQ(At(Live("TRACK")[0]), Vector2(1.5f, 1)) << "the first point from the pushed cursor";
    EXPECT_NEAR(real->cursorPos.x, 1.55f, 1e-4f);
    rt.Step();
    EXPECT_TRUE(Live("Track Piece").empty()) << "a push alone adds no point";
    put({2.05f, 1.05f});
    rt.Step();
    EXPECT_EQ(Live("Track Piece").size(), 1u);
    EXPECT_NEAR(real->cursorPos.x, 2.55f, 1e-4f);
}

// Where the cursor stays put in the world, the stick starts each frame from the cursor's last
// place: the push has to land there too, or the next frame takes it back.
TEST_F(CartTrackTest, APushHoldsOnTheNextFrameWhereTheCursorStaysInTheWorld) {
    StartWith("Cart_Track", 5);
    ToolCursor::standIn = nullptr;
    GameCursor* real = GameCursor::Instance.get();
    ASSERT_NE(real, nullptr);
    real->mouseMode = false;
    real->motionJoyCompatable = false;
    gm->noRelativeScreenMoveCursorMode = true;
    real->SetMenuCursorPos({1.05f, 1.05f});
    real->lastCursorPos = real->cursorPos;
    Input({{0, "pad 0 button down A"}});
    rt.Step();
    ASSERT_EQ(Live("TRACK").size(), 1u);
    rt.Step();
    EXPECT_NEAR(real->cursorPos.x, 1.55f, 1e-4f) << "the frame after the push";
}

// A retry rebuilds the level while the template's tool lives on: the drag must not carry into
// the next selection, where the track it drew no longer exists.
TEST_F(CartTrackTest, ADragEndsWhenTheToolIsSelectedAgainOrItsStockIsCleared) {
    StartWith("Cart_Track", 5);
    CartTrackCO* tool = Tool();
    PressAt({0, 1});
    DragTo({0.6f, 1});
    engine::Destroy(Live("TRACK")[0]);
    rt.Step();
    // A retry's new controller has no tool of its own to end: only the selection resets it.
    bpc->cursorObject = nullptr;
    bpc->SetPlaceableBlock(Template("Prefabs/Tools/Cart_Track"));
    EXPECT_FALSE(tool->mouseDown);
    EXPECT_FALSE(gm->grabMode);
    DragTo({1.1f, 1});
    DragTo({1.6f, 1});
    EXPECT_EQ(Live("Track Piece").size(), 1u) << "the held button drew on into nothing";
    Release();
    PressAt({3, 1});
    EXPECT_EQ(Live("TRACK").size(), 1u) << "a new press starts a new track";

    // Clearing the stock mid-drag caps the track and ends the drag.
    DragTo({3.6f, 1});
    stock->ClearInventory();
    rt.Run(2);
    EXPECT_FALSE(tool->mouseDown);
    EXPECT_FALSE(gm->grabMode);
    EXPECT_EQ(Live("Track End").size(), 1u) << "the destroyed track got no cap";
}

}  // namespace
}  // namespace tools_test
