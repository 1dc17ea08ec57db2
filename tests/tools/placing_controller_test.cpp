// The placing controller: the time-slow meter, its cooldowns, the play-speed cap, the level keys
// and the hand-over of the dispatched tool.
#include "core/cursor/game_cursor.h"
#include "core/links/hero_links.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/placeholder.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tools/single_click/single_click_tools.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

using engine::Time;

// These tests call TimeSlow and RegainTime directly instead of stepping the runtime, so each call
// counts as one frame of 0.1 s. The first step has to come before the delta is set, since running
// a frame sets the frame time anew.
class MeterTest : public ToolsTest {
  protected:
    MeterTest() {
        MakeController();
        MakeStock();
        rt.Step();
        Time::unscaledDeltaTime = 0.1f;
        mouse(true);
    }
    void mouse(bool on) { bpc->cursor->mouseMode = on; }
    engine::Color BarColor() const {
        return stock->timeBar->GetComponent<engine::SpriteRenderer>()->color;
    }
};

TEST_F(MeterTest, AFullMeterHoldsTimeStillUntilItFallsToTwoThirds) {
    // With the mouse the meter drains 0.35 / 1.15 a second: ten steps of 0.1 s leave 0.696.
    for (int i = 0; i < 10; ++i) {
        bpc->TimeSlow();
        EXPECT_EQ(Time::timeScale, 0) << "step " << i;
    }
    EXPECT_NEAR(bpc->slowTimePercent, 1 - 0.35f / 1.15f, 1e-4);
    // The eleventh step takes the meter from 0.696 to 0.665, just under two thirds, so time begins
    // to creep.
    bpc->TimeSlow();
    EXPECT_GT(Time::timeScale, 0);
    EXPECT_LT(Time::timeScale, 0.01f);
    EXPECT_EQ(BarColor(), bpc->slowingColor);
    EXPECT_FLOAT_EQ(stock->timeBar->transform().localScale().x, bpc->slowTimePercent * 90);

    // Starts one step's drain above one half, so the meter reads 0.5 when the time scale is worked
    // out.
    bpc->slowTimePercent = 0.5f + 0.35f / 1.15f * 0.1f;
    bpc->TimeSlow();
    EXPECT_NEAR(Time::timeScale, 0.17f, 1e-4);
}

TEST_F(MeterTest, GamepadAndTouchDrainTheTopThirdMoreSlowly) {
    mouse(false);
    bpc->TimeSlow();
    // Above two thirds the rate is 0.304 - 0.155 = 0.149 a second, so one step leaves about 0.985.
    // From 0.6 the full rate applies again and leaves about 0.570.
    EXPECT_NEAR(bpc->slowTimePercent, 1 - (0.35f / 1.15f - 0.155f) * 0.1f, 1e-5);
    bpc->slowTimePercent = 0.6f;
    bpc->TimeSlow();
    EXPECT_NEAR(bpc->slowTimePercent, 0.6f - 0.35f / 1.15f * 0.1f, 1e-5);
}

TEST_F(MeterTest, AnEmptyMeterBreaksAndRefillsCompletelyBeforeSlowingAgain) {
    // This first call gives a time scale above zero to remember. The next starts from 0.01, less
    // than the 0.030 one step drains, so the meter is held at 0 and breaks.
    bpc->slowTimePercent = 0.4f;
    bpc->TimeSlow();
    const float lastScale = Time::timeScale;
    bpc->slowTimePercent = 0.01f;
    bpc->TimeSlow();
    EXPECT_TRUE(bpc->timeBroke);
    EXPECT_EQ(bpc->slowTimePercent, 0);
    EXPECT_EQ(Time::timeScale, lastScale) << "the breaking frame keeps the last slowing value";
    EXPECT_EQ(BarColor(), bpc->timeBreakColor);

    bpc->RegainTime();
    EXPECT_NEAR(Time::timeScale, lastScale + 0.2f, 1e-5) << "time returns at 2 a second";
    int steps = 1;
    // The refill adds 0.4 a second, or 0.04 a call, so about 25 calls fill it. The call above is
    // already counted in steps, and the limit of 100 ends the loop if the meter never mends.
    while (bpc->timeBroke && steps < 100) {
        EXPECT_EQ(BarColor(), bpc->timeBreakColor) << "step " << steps;
        bpc->RegainTime();
        ++steps;
    }
    EXPECT_NEAR(steps * 0.1f, 2.5f, 0.11f) << "a full refill from empty takes 2.5 s";
    EXPECT_EQ(bpc->slowTimePercent, 1);
    EXPECT_EQ(BarColor(), bpc->normalColor);
}

// The slow key stays down throughout, yet the meter climbs from 0.02 to about 0.153 and time runs
// at full speed: a broken meter ignores the key until it is full.
TEST_F(ToolsTest, ABrokenMeterRefillsWhateverIsHeld) {
    MakeController();
    MakeStock();
    rt.Step();
    bpc->slowTimePercent = 0.02f;
    bpc->timeBroke = true;
    Input({{0, "key down LeftShift"}});
    rt.Run(20);
    EXPECT_TRUE(bpc->timeBroke);
    EXPECT_NEAR(bpc->slowTimePercent, 0.02f + 0.4f * 20 / 60, 1e-4);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(ToolsTest, LettingGoWhileTimeIsStoppedKeepsTheCooldownRunningOnlyAsTimeReturns) {
    MakeController();
    MakeStock();
    rt.Step();
    // Slow for half a second (time stops), let go, and press again 0.2 s later.
    Input({{0, "key down LeftShift"}, {30, "key up LeftShift"}, {42, "key down LeftShift"}});
    // Half a second drains at most 0.152, so the meter is still above two thirds and time is fully
    // stopped at the release.
    rt.Run(30);
    EXPECT_EQ(Time::timeScale, 0);
    const float atRelease = bpc->slowTimePercent;
    rt.Run(13);
    // Time has come back only to 0.4, so hardly 0.05 s of game time has passed: still cooling.
    const float pressedAgain = bpc->slowTimePercent;
    EXPECT_GT(pressedAgain, atRelease);
    rt.Run(10);
    // The key has been down for these ten frames, so a cooldown counted in real time could have
    // let the drain begin by now.
    EXPECT_GE(bpc->slowTimePercent, pressedAgain);
    EXPECT_GT(engine::Time::timeScale, 0.5f) << "still refilling while held";
    // Game time catches up within about half a second of real time; then slowing resumes.
    rt.Run(30);
    const float slowing = bpc->slowTimePercent;
    // Two frames with the key still held are enough to tell draining from refilling by the
    // direction the meter moves.
    rt.Run(2);
    EXPECT_LT(bpc->slowTimePercent, slowing);
}

TEST_F(ToolsTest, ThePlaySpeedCapsTheTimeScaleEveryStep) {
    MakeController();
    MakeStock();
    gm->gamePlaySpeed = 0.5f;
    for (int i = 0; i < 5; ++i) {
        rt.Step();
        EXPECT_EQ(Time::timeScale, 0.5f) << "frame " << i;
    }
}

// On a keyboard Escape is the start control: it pauses, never retries, and does nothing during
// a scene change.
TEST_F(ToolsTest, EscapePausesTheLevelUnlessInATransition) {
    MakeController();
    int retries = 0;
    // Counts retries in place of the real one, so the test can tell a pause from a restart.
    HeroSceneFlow::RetryLevel = [&](bool) { ++retries; };
    gm->levelTransitioning = true;
    // The first press falls within the three frames run during the transition, the second within
    // the three run after it.
    Input({{1, "key down Escape"},
           {2, "key up Escape"},
           {4, "key down Escape"},
           {5, "key up Escape"}});
    rt.Run(3);
    EXPECT_FALSE(gm->pause);
    gm->levelTransitioning = false;
    rt.Run(3);
    EXPECT_TRUE(gm->pause);
    EXPECT_EQ(retries, 0);
    // The hook is static and outlives the test, while its lambda refers to the local counter, so
    // it has to be cleared before returning.
    HeroSceneFlow::RetryLevel = nullptr;
}

TEST_F(ToolsTest, TheLastUnitLetsTimeRunAndTheToolIsDroppedOnTheNextStep) {
    StartWith("Block", 1);
    cursor = {3.3f, 2.2f};
    // Time is stopped by the slow control when the click places the last block.
    Input({{0, "key down LeftShift"}, {5, "mouse down Left"}, {6, "mouse up Left"}});
    // These are frames 0 to 4, so the click due on frame 5 lands exactly in the single step below.
    rt.Run(5);
    EXPECT_EQ(Time::timeScale, 0);
    ASSERT_NE(bpc->GetCursorObject(), nullptr);
    rt.Step();
    EXPECT_EQ(Placed(), 1);
    EXPECT_EQ(Time::timeScale, 1) << "the last unit restores the time scale";
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
    EXPECT_EQ(bpc->GetPreview(), nullptr);
    // The tool is still dispatched while its own click is being handled, so the controller lets go
    // of it a step later, when nothing is running on it.
    EXPECT_NE(bpc->GetCursorObject(), nullptr) << "dropped only on the next step";
    rt.Step();
    EXPECT_EQ(bpc->GetCursorObject(), nullptr);
    // The slow key is still held and the meter, after so few frames, is above two thirds, so time
    // stops again.
    EXPECT_EQ(Time::timeScale, 0) << "the meter takes over again";
}

TEST_F(ToolsTest, AnUnlimitedToolKeepsItsPreviewAndLeavesTimeToTheMeter) {
    StartWith("Block", -1);
    for (float x : {1.2f, 2.2f, 3.2f}) {
        cursor = {x, 2.2f};
        Click();
        rt.Run(2);
    }
    EXPECT_EQ(Placed(), 3);
    EXPECT_NE(bpc->GetPreview(), nullptr);
    // The count goes on falling from -1 to -4, so any negative number has to mean unlimited, not
    // just -1.
    EXPECT_EQ(stock->NumTilesLeft(), -4);
}

TEST_F(ToolsTest, AHijackingToolIsCalledWithoutPreviewChecksAndReturnsTheDispatch) {
    StartWith("Block", 1);
    CursorObject* block = bpc->GetCursorObject();
    // Counts its updates, so the test can see that the controller calls a hijacking tool once a
    // frame even though it has no preview or stock.
    struct Aim : CursorObject {
        int calls = 0;
        void CursorObjectUpdate() override { ++calls; }
    };
    Aim* aim = engine::GameObject::Create("Aim")->AddComponent<Aim>();
    bpc->HijackCursor(aim);
    gm->gamePlaySpeed = 0.5f;
    rt.Run(3);
    EXPECT_EQ(aim->calls, 3);
    EXPECT_EQ(Time::timeScale, 1) << "no play-speed cap while hijacked";
    // The block's tool and its preview have to survive the hijack, since the dispatch returns to
    // the same object rather than to a new one.
    bpc->UnHijackCursor();
    EXPECT_EQ(bpc->GetCursorObject(), block);
    EXPECT_NE(bpc->GetPreview(), nullptr);
}

TEST_F(ToolsTest, ThePreviewCopiesTheTemplatesColliderShrunk) {
    StartWith("Block", 3);
    engine::GameObject* copy = bpc->GetPreviewCollider();
    ASSERT_NE(copy, nullptr);
    auto* box = copy->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // The one-unit box loses a tenth in each direction, which leaves room for a block to be placed
    // flush against another without counting as an overlap.
    EXPECT_NEAR(box->size().x, 0.9f, 1e-6);
    EXPECT_NEAR(box->size().y, 0.9f, 1e-6);
    EXPECT_EQ(bpc->GetPreview()->name, "peview block");
    auto* sr = bpc->GetPreview()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sr->sortingLayerName, "Effects");
    EXPECT_EQ(sr->sortingOrder, 1000);
}

TEST_F(ToolsTest, APolygonCopyIsScaledByTheSpritesWidthLessATenthOverIt) {
    MakeController();
    // A tool two units wide and one high, with a triangle collider.
    engine::GameObject* tmpl = engine::GameObject::Create("Wide");
    tmpl->SetActive(false);
    // 64 by 32 pixels make two units by one, so the two axes get different factors below.
    tmpl->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(engine::MakePlaceholderTexture("wide"), engine::Rect{0, 0, 64, 32});
    tmpl->AddComponent<engine::PolygonCollider2D>()->SetPath(0,
                                                             {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}});
    tmpl->AddComponent<BlockCO>();
    bpc->SetPlaceableBlock(tmpl);
    engine::Transform& copy = bpc->GetPreviewCollider()->transform();
    // Each factor is the size less 0.1 divided by the size: 2 - 0.05 = 1.95 across and 1 - 0.1 =
    // 0.9 up.
    EXPECT_FLOAT_EQ(copy.localScale().x, 1.95f);
    EXPECT_FLOAT_EQ(copy.localScale().y, 0.9f);
    // Moved a fortieth of a unit towards the mean of the points.
    const Vector2 towards = Vector2{1.0f / 3, -1.0f / 6}.normalized() * 0.025f;
    EXPECT_NEAR(copy.localPosition().x, towards.x, 1e-6);
    EXPECT_NEAR(copy.localPosition().y, towards.y, 1e-6);
    // The dispatched tool is the template's own component, not a copy, so state left on it carries
    // over to later selections.
    EXPECT_EQ(bpc->GetCursorObject(), tmpl->GetComponent<BlockCO>());
}

}  // namespace
}  // namespace tools_test
