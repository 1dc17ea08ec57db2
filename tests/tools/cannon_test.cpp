// Cannons: the hero walks into a placed cannon, the pointer aims it in 15-degree steps with an
// arc of dots, and a click fires him; the aim tool holds the placing controller meanwhile; the
// two cannon tools differ on their last unit.
#include <cmath>

#include "core/touch/multi_touch_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tools/cannon/cannon.h"
#include "tools/cannon/cannon_tools.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

constexpr Vector2 kCannonAt{0, 0.5f};

class CannonTest : public ToolsTest {
  protected:
    // Ground, the hero walking towards the spot, and `tool` in stock (`count` units, and a block
    // behind it when `withBlock`). The hero comes first, so he moves before the cannon does.
    void Start(const char* tool, int count, bool withBlock = false) {
        test_support::MakeGround({-10, -1}, {10, 0});
        hero = test_support::MakeHeroAt({-2, 0});
        StartWith(tool, count);
        if (withBlock) stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 3);
    }
    // Places a cannon at kCannonAt with a click.
    Cannon* PlaceCannon() {
        cursor = kCannonAt + Vector2{0.1f, 0.1f};
        Click();
        rt.Run(2);
        const std::vector<Cannon*> all = Cannons();
        return all.empty() ? nullptr : all.back();
    }
    // The placed cannons (their arc dots share the container with them).
    std::vector<Cannon*> Cannons() const {
        std::vector<Cannon*> out;
        for (engine::Transform* t : bpc->blockContainer->transform().children())
            if (auto* c = t->gameObject().GetComponent<Cannon>()) out.push_back(c);
        return out;
    }
    int Placed() const { return static_cast<int>(Cannons().size()); }
    bool WaitForEntry() {
        return test_support::StepUntil(rt, [&] { return hero->state == "cannon"; });
    }
    // The cursor `degrees` from straight up (positive: to the right), two units out.
    void AimAt(float degrees) {
        const float r = degrees * 0.017453292f;
        cursor = kCannonAt + Vector2{std::sin(r), std::cos(r)} * 2;
    }
    // A press in the next frame; the hero's velocity just after it.
    Vector2 Fire() {
        Input({{0, "mouse down Left"}, {1, "mouse up Left"}});
        rt.Step();
        return hero->velocity;
    }
    static int Frames(float seconds) {
        return static_cast<int>(std::lround(seconds / engine::Time::unscaledDeltaTime));
    }

    Player* hero = nullptr;
};

TEST_F(CannonTest, TheHeroWalksInAndTheAimStepsGiveTheBarrelTheArcAndTheShot) {
    struct Case {
        float degrees;  // the cursor from straight up, to the right
        float angle;    // currentAngle
        bool flipped;
        float facing;
        Vector2 shot;
        const char* sprite;
    } cases[] = {
        {7, 0, false, 1, {0, 12}, "cannon0"},
        {80, -75, false, 1, {11.59f, 3.11f}, "cannon75"},
        {-45, 45, true, -1, {-8.49f, 8.49f}, "cannon45"},
        {150, -90, false, 1, {12, 0}, "cannon90"},
        {-100, 90, true, -1, {-12, 0}, "cannon90"},
    };
    Start("Cannon", 3);
    Cannon* cannon = PlaceCannon();
    ASSERT_NE(cannon, nullptr);
    for (const Case& c : cases) {
        if (hero->state != "cannon") {
            // Back into the cannon once it takes the hero again.
            rt.Run(Frames(0.25f));
            hero->velocity = {};
            hero->transform().SetPosition({kCannonAt.x, 0.1f, 0});
        }
        ASSERT_TRUE(WaitForEntry()) << c.degrees;
        EXPECT_EQ(hero->transform().position(), Vector3(0, 0.75f, 0)) << "he waits in the barrel";
        AimAt(c.degrees);
        rt.Run(Frames(0.15f));
        EXPECT_FLOAT_EQ(cannon->currentAngle, c.angle) << c.degrees;
        EXPECT_EQ(cannon->sr->flipX, c.flipped) << c.degrees;
        EXPECT_EQ(cannon->sr->sprite->name(), c.sprite) << c.degrees;
        EXPECT_EQ(hero->facing, c.facing) << c.degrees;
        ASSERT_EQ(cannon->dots.size(), 9u);
        EXPECT_TRUE(cannon->dotsSr[0]->enabled());
        if (c.angle == -90) {
            // A level shot: reach 2 over a flight distance of 3 units.
            const float x = cannon->dots[8]->transform().position().x - cannon->shootFromPos.x;
            EXPECT_NEAR(x, 5.33f, 0.01f);
        }
        const Vector2 v = Fire();
        EXPECT_EQ(hero->state, "jump") << c.degrees;
        EXPECT_NEAR(v.x, c.shot.x, 0.01f) << c.degrees;
        EXPECT_NEAR(v.y, c.shot.y, 0.01f) << c.degrees;
        EXPECT_FALSE(cannon->dotsSr[0]->enabled());
    }
}

TEST_F(CannonTest, APressBeforeTheHeroHasSatATenthOfASecondIsIgnored) {
    Start("Cannon", 3);
    ASSERT_NE(PlaceCannon(), nullptr);
    ASSERT_TRUE(WaitForEntry());
    rt.Run(Frames(0.05f) - 1);
    Fire();  // 0.05 s after entry
    EXPECT_EQ(hero->state, "cannon");
    rt.Run(Frames(0.05f) - 1);
    Fire();  // 0.1 s after entry
    EXPECT_EQ(hero->state, "jump");
}

TEST_F(CannonTest, ALiftedFingerTheGamepadsAAndTheRightTriggerFireToo) {
    engine::GameObject::Create("Touch")->AddComponent<MultiTouchManager>();
    const struct {
        const char* device;
        std::vector<std::pair<int, std::string>> press;
    } cases[] = {
        {"finger", {{0, "touch began 0 900 700"}, {3, "touch ended 0"}}},
        {"A", {{0, "pad 0 button down A"}, {1, "pad 0 button up A"}}},
        {"right trigger", {{0, "pad 0 button down RightTrigger"}, {1, "pad 0 button up RightTrigger"}}},
    };
    Start("Cannon", 3);
    ASSERT_NE(PlaceCannon(), nullptr);
    for (const auto& c : cases) {
        if (hero->state != "cannon") {
            rt.Run(Frames(0.25f));
            hero->velocity = {};
            hero->transform().SetPosition({kCannonAt.x, 0.1f, 0});
        }
        ASSERT_TRUE(WaitForEntry()) << c.device;
        rt.Run(Frames(0.15f));
        Input(c.press);
        rt.Run(5);
        EXPECT_EQ(hero->state, "jump") << c.device;
    }
}

TEST_F(CannonTest, TheAimHoldsThePlacingControllerUntilATenthOfASecondAfterTheShot) {
    Start("Cannon", 3);
    Cannon* cannon = PlaceCannon();
    ASSERT_NE(cannon, nullptr);
    ASSERT_TRUE(WaitForEntry());
    EXPECT_TRUE(bpc->hijacked);
    EXPECT_EQ(bpc->GetCursorObject(), cannon->cannonAimCO.get());
    EXPECT_FALSE(bpc->previewRenderer->enabled()) << "nothing to place while aiming";
    rt.Run(Frames(0.15f));
    Fire();
    EXPECT_EQ(Placed(), 1) << "the click that fires places nothing";
    rt.Run(Frames(0.1f) - 2);
    EXPECT_TRUE(bpc->hijacked);
    rt.Run(2);
    EXPECT_FALSE(bpc->hijacked);
    EXPECT_EQ(bpc->GetCursorObject(),
              Template("Prefabs/Tools/Cannon")->GetComponent<CannonCO>())
        << "the cannon tool is selected again";
    EXPECT_TRUE(bpc->previewRenderer->enabled());
    EXPECT_EQ(cannon->gameObject().GetComponent<CannonAimCO>(), nullptr);
}

TEST_F(CannonTest, AfterAShotTheCannonTakesNoHeroForTwoTenthsOfASecond) {
    Start("Cannon", 3);
    Cannon* cannon = PlaceCannon();
    ASSERT_NE(cannon, nullptr);
    ASSERT_TRUE(WaitForEntry());
    AimAt(0);
    rt.Run(Frames(0.15f));
    Fire();
    // Held inside the trigger: his collider comes back at 0.1 s, while the cannon refuses him.
    for (int i = 0; i < Frames(0.25f); ++i) {
        hero->velocity = {};
        hero->transform().SetPosition({kCannonAt.x, 0.1f, 0});
        rt.Step();
    }
    EXPECT_FALSE(cannon->loaded);
    EXPECT_NE(hero->state, "cannon");
}

TEST_F(CannonTest, ACannonRefusesSolidGroundEnemiesAndNoPlacementZones) {
    Start("Cannon", 5);
    const char* refused[] = {"Collide", "NoPlacement", "Enemies"};
    float x = 3;
    for (const char* layer : refused) {
        Box(layer, {x, 2}, {x + 1, 3}, layer, std::string(layer) != "Collide");
        cursor = {x + 0.5f, 2.5f};
        Click();
        rt.Run(2);
        EXPECT_EQ(bpc->previewRenderer->color, bpc->notPlaceableColor) << layer;
        x += 2;
    }
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(stock->NumTilesLeft(), 5);
}

// The last unit of each cannon tool, with or without another tool behind it, and what the
// controller offers once the hero has been shot from that last cannon.
struct LastUnit {
    const char* tool;
    bool withBlock;
    const char* selectedAfter;  // template selected afterwards; empty: none
};

class CannonLastUnitTest : public CannonTest, public ::testing::WithParamInterface<LastUnit> {};

TEST_P(CannonLastUnitTest, TheLastCannonLeavesTheRightToolSelected) {
    const LastUnit& c = GetParam();
    Start(c.tool, 1, c.withBlock);
    ASSERT_NE(PlaceCannon(), nullptr);
    engine::GameObject* expected =
        *c.selectedAfter ? Template(std::string("Prefabs/Tools/") + c.selectedAfter) : nullptr;
    EXPECT_EQ(bpc->platform.get(), expected);
    ASSERT_TRUE(WaitForEntry());
    rt.Run(Frames(0.15f));
    Fire();
    rt.Run(Frames(0.2f));
    EXPECT_FALSE(bpc->hijacked);
    EXPECT_EQ(bpc->platform.get(), expected);
    EXPECT_EQ(static_cast<bool>(bpc->preview), expected != nullptr);
    // A click on a free spot places only what the stock still holds.
    cursor = {4.1f, 2.6f};
    Click();
    rt.Run(2);
    EXPECT_EQ(Placed(), 1);
    EXPECT_EQ(PlacedCount(bpc), 1 + 9 + (c.withBlock ? 1 : 0)) << "the cannon, its dots, a block";
}

INSTANTIATE_TEST_SUITE_P(Tools, CannonLastUnitTest,
                         ::testing::Values(LastUnit{"Cannon", false, ""},
                                           LastUnit{"Cannon", true, "Block"},
                                           LastUnit{"Cannon_Space", false, "Cannon_Space"}),
                         [](const ::testing::TestParamInfo<LastUnit>& p) {
                             return std::string(p.param.tool) +
                                    (p.param.withBlock ? "_AndABlock" : "_Alone");
                         });

}  // namespace
}  // namespace tools_test
