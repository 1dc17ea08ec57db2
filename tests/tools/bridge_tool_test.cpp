// The bridge tool: stakes dropped onto the ground, the deck and its post form, the logs from the
// stake nearer the hero, the lone stake of a tool left after one click, and cutting a bridge
// the hero stands on (in the shipped bridge level).
#include <cmath>

#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "support/game_level.h"
#include "tools/bridge/bridge_co.h"
#include "tools/bridge/bridge_log.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

using Points = std::vector<Vector2>;

void ExpectPoints(const Points& got, const Points& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << what << " point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << what << " point " << i;
    }
}

// Points in the second stake's frame; A is the first stake.
TEST(BridgeDeckTest, SlabOrPostByTheStakesSlope) {
    const float r85 = 85 * 3.14159265f / 180, r45 = 3.14159265f / 4;
    const Vector2 up85{std::cos(r85) * 2, std::sin(r85) * 2};
    const struct {
        const char* what;
        Vector2 a, b;
        Points want;
    } cases[] = {
        {"level, A left", {0, 0}, {2, 0}, {{-1.75f, 0}, {-1.75f, -0.25f}, {-0.25f, -0.25f}, {-0.25f, 0}}},
        {"level, A right", {2, 0}, {0, 0}, {{1.75f, 0}, {1.75f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0}}},
        {"A half a unit right: ends as for A left", {0.5f, 0}, {0, 0},
         {{0.75f, 0}, {0.75f, -0.25f}, {-0.25f, -0.25f}, {-0.25f, 0}}},
        {"45 degrees: a sloped slab", {0, 0}, {2 * std::cos(r45), 2 * std::sin(r45)},
         {{-1.1642f, -1.4142f}, {-1.1642f, -1.6642f}, {-0.25f, -0.25f}, {-0.25f, 0}}},
        {"85 degrees: a post", {0, 0}, up85,
         {{-up85.x / 2 - 0.125f, -up85.y}, {-up85.x / 2 + 0.125f, -up85.y},
          {-up85.x / 2 + 0.125f, 0}, {-up85.x / 2 - 0.125f, 0}}},
        {"one above the other: a post", {1, 3}, {1, 1},
         {{-0.125f, 2}, {0.125f, 2}, {0.125f, 0}, {-0.125f, 0}}},
    };
    for (const auto& c : cases) ExpectPoints(BridgeDeckPoints(c.a, c.b, 80), c.want, c.what);
}

TEST(BridgeLogTest, TheSagFadesOverTwelvePixels) {
    EXPECT_FLOAT_EQ(BridgeLogSag(0, 4, 12), 4);
    EXPECT_FLOAT_EQ(BridgeLogSag(6, 4, 12), 2);
    EXPECT_FLOAT_EQ(BridgeLogSag(12, 4, 12), 0);
    EXPECT_FLOAT_EQ(BridgeLogSag(13, 4, 12), 0);
}

class BridgeToolTest : public ToolsTest {
  protected:
    void SetUp() override {
        Box("Ground", {-10, -1}, {10, 0});
        StartWith("Bridge", 3);
        tool = Template("Prefabs/Tools/Bridge")->GetComponent<BridgeCO>();
        ASSERT_NE(tool, nullptr);
    }
    void ClickAt(Vector2 at) {
        cursor = at;
        rt.Step();
        Click();
        rt.Run(2);
    }
    BridgeCO* tool = nullptr;
};

TEST_F(BridgeToolTest, TwoStakesTwoUnitsApartMakeEightLogsFromTheStakeNearerTheHero) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->AddComponent<Player>();
    hero->transform().SetPosition({5, 0});
    ClickAt({-1, 3});  // in the air: the stake drops onto the ground
    EXPECT_EQ(stock->NumTilesLeft(), 3) << "the first stake uses no stock";
    ASSERT_TRUE(tool->firstStakeRef);
    EXPECT_EQ(tool->firstStakeRef->transform().position(), (Vector3{-1, 0, 0}));
    ClickAt({1, -0.4f});  // inside the ground: the stake climbs onto its surface
    EXPECT_EQ(stock->NumTilesLeft(), 2);
    BridgeCO* record = tool->builtBridgeRef.get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(record->gameObject().tag, "Placed Object");
    ExpectPoints(record->Deck()->points(),
                 {{-1.75f, 0}, {-1.75f, -0.25f}, {-0.25f, -0.25f}, {-0.25f, 0}}, "deck");
    ASSERT_EQ(record->logs.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        // The hero stands right of both stakes: the logs start at the right (second) stake.
        EXPECT_NEAR(record->logs[k]->transform().position().x, 1 - 0.25f * k, 1e-5f) << k;
        EXPECT_EQ(record->logs[k]->logNum, static_cast<float>(k));
    }
    EXPECT_TRUE(tool->firstStake) << "the next click starts a new bridge";
}

TEST_F(BridgeToolTest, LogsPopUpOneAfterAnotherAndAShortBridgeHasNone) {
    ClickAt({-1, 1});
    ClickAt({1, 1});
    BridgeCO* record = tool->builtBridgeRef.get();
    ASSERT_EQ(record->logs.size(), 8u);
    auto shown = [&] {
        int n = 0;
        for (auto& sr : record->logsr) n += sr->enabled() ? 1 : 0;
        return n;
    };
    const int early = shown();
    rt.Run(3);
    EXPECT_LT(early, shown());
    rt.Run(30);
    EXPECT_EQ(shown(), 8);
    // Stakes closer than a log's spacing: a deck and no logs.
    ClickAt({4, 1});
    cursor = {4.2f, 1};
    rt.Step();
    tool->PlaceSteak({4.2f, 0}, bpc->platform.get());
    EXPECT_TRUE(tool->builtBridgeRef->logs.empty());
    EXPECT_NE(tool->builtBridgeRef->Deck(), nullptr);
}

TEST_F(BridgeToolTest, NoGroundBelowPlacesNothing) {
    Box("Ledge", {20, -20}, {22, -10});
    ClickAt({21, 0});  // the ledge's top is 10 units down, beyond the 6.5-unit drop
    EXPECT_EQ(bpc->previewRenderer->color, bpc->notPlaceableColor);
    EXPECT_FALSE(tool->firstStakeRef);
}

TEST_F(BridgeToolTest, LeavingTheToolAfterOneClickRemovesTheLoneStake) {
    ClickAt({-1, 1});
    engine::GameObject* stake = tool->firstStakeRef.get();
    ASSERT_NE(stake, nullptr);
    stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 1);
    stock->CycleRight();
    rt.Run(2);
    EXPECT_FALSE(tool->firstStakeRef);
    EXPECT_EQ(stock->tileTotals[0], 3) << "no unit drawn";
    EXPECT_EQ(Template("Prefabs/Tools/Block"), bpc->platform.get());
}

// The shipped level: the solution builds the bridge over the first pit; cutting it under the
// hero's feet makes him hop 0.23 s later, and then the deck is gone.
TEST(BridgeLevelTest, CuttingTheBridgeUnderTheHeroMakesHimHopAndDropsTheDeck) {
    engine::Runtime rt;
    std::string error;
    const std::string level = std::string(FZ_ASSETS_DIR) + "/levels/tools/bridge_gap";
    ASSERT_TRUE(game_level::Start(level + ".tmj", level + ".input", error)) << error;
    BridgeCO* record = nullptr;
    for (int i = 0; i < 600 && !record; ++i) {
        rt.Step();
        engine::GameObject* on = Player::Instance->collisions.standingOn.get();
        BridgeCO* b = on ? on->GetComponent<BridgeCO>() : nullptr;
        if (b && b->Deck() && Player::Instance->transform().position().x > 8) record = b;
    }
    ASSERT_NE(record, nullptr) << "the hero never walked onto the built bridge";
    const float start = engine::Time::time;
    record->DismantleLogs();
    EXPECT_FALSE(record->enabled());
    for (auto& log : record->logs) EXPECT_TRUE(log->falling);
    int frames = 0;
    while (record->Deck()->enabled() && frames < 60) {
        rt.Step();
        ++frames;
    }
    EXPECT_NEAR(engine::Time::time - start, 0.23f, 1.0f / 60);
    EXPECT_EQ(Player::Instance->state, "jump");
    EXPECT_FLOAT_EQ(Player::Instance->velocity.y, 4.3f);
    EXPECT_FALSE(Player::Instance->collisions.below);
    // A second cut of the same bridge does nothing.
    record->DismantleLogs();
    rt.Run(20);
    EXPECT_FALSE(record->Deck()->enabled());
    rt.Run(200);
    EXPECT_TRUE(record->logs.empty() || !record->logs[0]) << "fallen logs go away";
}

}  // namespace
}  // namespace tools_test
