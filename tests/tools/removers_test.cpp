// The eraser and the hammer: what each takes, what they leave, the 0.1-unit probe under the
// cursor, the hammer's real-time swing with its tint, and what a removal costs.
#include "core/cursor/game_cursor.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "tools/removers/breakable_object.h"
#include "tools/removers/removers.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Drives the eraser and the hammer through the same path as play: StartWith puts a tool in the
// stock, Put drops targets in the world, and ClickAt aims, clicks and runs frames. Results are
// read from three places: whether a target still lives, how many units the stock has left, and
// what the controller's preview looks like. An object counts as gone once its destruction is
// requested, even if its Ref still resolves. The hammer keeps its swing state on the template's
// component, so the tests look there and not on the preview. One test calls Break directly, with
// no tool involved.
bool Alive(const engine::Ref<engine::GameObject>& go) {
    return go && !go->destroyRequested();
}

class RemoversTest : public ToolsTest {
  protected:
    // A copy of a shipped template centred on `at`.
    engine::GameObject* Put(const std::string& path, Vector2 at) {
        return engine::Instantiate(*Template(path), Vector3{at.x, at.y, 0});
    }
    // A click with the cursor at `at`, and the frames for it to act.
    void ClickAt(Vector2 at, int frames = 2) {
        // The cursor moves before the click is queued, so the press is handled at the new spot and
        // not at the previous one.
        cursor = at;
        Click();
        rt.Run(frames);
    }
    // Gives the component on the template, which is where the swing's state lives. Writing to it
    // would change the tool itself, not a copy.
    HammerCO* Hammer() { return Template("Prefabs/Tools/Hammer")->GetComponent<HammerCO>(); }
    // Frames until the hammer's swing has played out.
    static constexpr int kSwing = 30;
};

TEST_F(RemoversTest, TheEraserTakesOnlyPlacedObjectsOnCollideAndOnlyUnderItsPoint) {
    StartWith("Eraser", 5);
    engine::Ref<engine::GameObject> block = Put("Prefabs/Tools/Block", {0.5f, 0.5f});
    engine::Ref<engine::GameObject> ground = Box("Ground", {2, 0}, {3, 1});
    engine::Ref<engine::GameObject> umbrella = Put("Prefabs/Tools/Umbrella", {4.5f, 0.5f});
    ground->tag = "Untagged";
    // The one case that erases comes last, so the four refusals run with the block still standing.
    // Of the 5 units, 4 are left at the end.
    const struct {
        const char* what;
        Vector2 at;
        bool erases;
    } cases[] = {
        // Just off the block's edge: a probe the eraser's own size would still reach it.
        {"beside the block", {1.1f, 0.5f}, false},
        {"the level's ground", {2.5f, 0.5f}, false},
        {"a placed umbrella (not on Collide)", {4.5f, 0.5f}, false},
        {"nothing", {7, 3}, false},
        {"the placed block", {0.9f, 0.9f}, true},
    };
    for (const auto& c : cases) {
        // Read again for each case, so a wrong charge in one row does not spill into the next.
        const int before = stock->NumTilesLeft();
        ClickAt(c.at);
        EXPECT_EQ(stock->NumTilesLeft(), before - (c.erases ? 1 : 0)) << c.what;
    }
    // Checked after all the clicks: the ground and the umbrella must have survived the clicks made
    // right on them.
    EXPECT_FALSE(Alive(block));
    EXPECT_TRUE(Alive(ground));
    EXPECT_TRUE(Alive(umbrella));
    EXPECT_EQ(bpc->previewRenderer->color, bpc->previewColor);
    // The last click was at x 0.9. Snapping to the middle of the unit cell would have given 0.5.
    EXPECT_FLOAT_EQ(bpc->preview->transform().position().x, 0.9f) << "the eraser does not snap";
}

TEST_F(RemoversTest, TheLastEraserUnitEndsTheToolAndLetsTimeRun) {
    StartWith("Eraser", 1);
    engine::Ref<engine::GameObject> block = Put("Prefabs/Tools/Block", {0.5f, 0.5f});
    // Time is stopped before the click, so the 1 read afterwards can come only from the tool
    // ending, not from a value left untouched.
    engine::Time::timeScale = 0;
    ClickAt({0.5f, 0.5f});
    EXPECT_FALSE(Alive(block));
    EXPECT_EQ(engine::Time::timeScale, 1);
    // The preview reference turns false once its object is destroyed, and the controller must also
    // report no cursor object.
    EXPECT_FALSE(bpc->preview);
    EXPECT_EQ(bpc->GetCursorObject(), nullptr);
}

// A blow needs four things at once: one of the two accepted tags, the component, its breakable
// flag and permission to place. The first two rows meet them all, and each later row takes away
// one.
TEST_F(RemoversTest, TheHammerBreaksOnlyBreakableObjectsWhilePlacingIsAllowed) {
    struct Case {
        const char* what;
        const char* tag;
        bool component, breakable, allowPlace, breaks;
    } cases[] = {
        {"a level block", "Breakable", true, true, true, true},
        {"a placed block", "Placed Object", true, true, true, true},
        {"one that holds", "Breakable", true, false, true, false},
        {"a tag without the component", "Breakable", false, true, true, false},
        {"a component without the tag", "Untagged", true, true, true, false},
        {"while placing is refused", "Breakable", true, true, false, false},
    };
    // Nine units cover all six cases. Two of them break, so 7 remain.
    StartWith("Hammer", 9);
    float x = -6;
    for (const Case& c : cases) {
        engine::GameObject* go = Put("Prefabs/Breakable_Block", {x, 1});
        // The Ref is what may be asked after the blow. The raw pointers to the object and its
        // renderer are used only before the click.
        engine::Ref<engine::GameObject> ref = go;
        go->tag = c.tag;
        if (!c.component) engine::Destroy(go->GetComponent<BreakableObject>());
        else go->GetComponent<BreakableObject>()->breakable = c.breakable;
        // Set for every row because the flag belongs to the game manager and would otherwise carry
        // over from the row before.
        gm->allowBlockPlace = c.allowPlace;
        auto* sr = go->GetComponent<engine::SpriteRenderer>();
        const int before = stock->NumTilesLeft();
        cursor = {x + 0.3f, 1.2f};
        // One frame of hovering before any click, so the tint is checked by itself: a target that
        // can break turns to the destroy colour, the others stay white.
        rt.Step();
        EXPECT_EQ(sr->color, c.breaks ? Hammer()->targetDestroyColor : engine::Color(1, 1, 1, 1))
            << c.what;
        // A whole swing is run even for the refused rows, so a blow that lands late would still be
        // noticed.
        ClickAt(cursor, kSwing);
        EXPECT_EQ(Alive(ref), !c.breaks) << c.what;
        EXPECT_EQ(stock->NumTilesLeft(), before - (c.breaks ? 1 : 0)) << c.what;
        // Refused blocks stay in the world, so the next one stands 2 units further on, out of
        // reach of the old one.
        x += 2;
    }
}

TEST_F(RemoversTest, TheHammerSwingsInRealTimeAndTheTargetStaysFixedUntilTheBlow) {
    StartWith("Hammer", 3);
    engine::Ref<engine::GameObject> first = Put("Prefabs/Breakable_Block", {0, 1});
    engine::Ref<engine::GameObject> second = Put("Prefabs/Breakable_Block", {3, 1});
    engine::Time::timeScale = 0;  // the slow control holds time still
    // Three frames are enough to start the swing but not to finish it, which leaves the test in
    // the middle of the blow.
    ClickAt({0.2f, 1.1f}, 3);
    HammerCO* hammer = Hammer();
    ASSERT_TRUE(hammer->breaking);
    EXPECT_TRUE(hammer->anim->IsPlaying());
    // Moving away during the swing neither retargets nor breaks the other block.
    cursor = {3, 1};
    rt.Run(kSwing);
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(Alive(second));
    EXPECT_FALSE(hammer->breaking);
    // One swing costs one unit, 3 to 2, although the cursor ended on another block.
    EXPECT_EQ(stock->NumTilesLeft(), 2);
    engine::GameObject* chips = engine::World::Current().Find("Break Stone(Clone)");
    ASSERT_NE(chips, nullptr);
    // The chips appear at the first block's centre, not at the cursor, which is over the block at
    // x 3 by then.
    EXPECT_EQ(chips->transform().position(), Vector3(0, 1, 0));
    EXPECT_EQ(chips->GetComponent<engine::ParticleSystem>()->sharedMaterial(),
              Template("Prefabs/Breakable_Block")->GetComponent<BreakableObject>()->breakMaterial)
        << "the hammer's chips are drawn in the block's break material";
}

TEST_F(RemoversTest, ATargetThatVanishesDuringTheSwingCostsNoStock) {
    StartWith("Hammer", 3);
    engine::GameObject* block = Put("Prefabs/Breakable_Block", {0, 1});
    // Stops mid-swing with the target already chosen. The block is still alive here, so the raw
    // pointer may be passed to Destroy.
    ClickAt({0, 1}, 3);
    ASSERT_TRUE(Hammer()->breaking);
    engine::Destroy(block);  // an explosion got there first
    rt.Run(kSwing);
    // The swing must still end without its target. If breaking stayed true, the hammer would be
    // left in its swing.
    EXPECT_FALSE(Hammer()->breaking);
    EXPECT_EQ(stock->NumTilesLeft(), 3);
}

// The swing belongs to the template's component: another tool taken mid-swing holds the blow
// back until the hammer is selected again, and its first step then strikes.
TEST_F(RemoversTest, ABlowInterruptedByAnotherToolLandsWhenTheHammerComesBack) {
    StartWith("Hammer", 3);
    // Puts a second kind at index 1, the hammer being index 0, so the selection can move away and
    // come back.
    stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 3);
    engine::Ref<engine::GameObject> block = Put("Prefabs/Breakable_Block", {0, 1});
    ClickAt({0, 1}, 3);
    ASSERT_TRUE(Hammer()->breaking);
    stock->TouchSelectTile(1);
    cursor = {5, 3};
    // Longer than a full swing, yet nothing lands because the hammer is not the selected tool.
    rt.Run(kSwing);
    EXPECT_TRUE(Alive(block));
    EXPECT_TRUE(Hammer()->breaking);
    stock->TouchSelectTile(0);
    // The cursor is still at (5, 3), away from the block, so the blow goes to the target
    // remembered from the click.
    rt.Run(2);
    EXPECT_FALSE(Alive(block));
    EXPECT_FALSE(Hammer()->breaking);
    EXPECT_EQ(stock->tileTotals[0], 2);
}

TEST_F(RemoversTest, MovingTheHammerBetweenBlocksHandsTheTintOverInOneFrame) {
    StartWith("Hammer", 3);
    auto* a = Put("Prefabs/Breakable_Block", {0, 1})->GetComponent<engine::SpriteRenderer>();
    auto* b = Put("Prefabs/Breakable_Block", {1, 1})->GetComponent<engine::SpriteRenderer>();
    // Saved before any hovering, since the tint overwrites the renderer's colour and this is what
    // must come back.
    const engine::Color own = a->color;
    const engine::Color red = Hammer()->targetDestroyColor;
    cursor = {0, 1};
    rt.Step();
    EXPECT_EQ(a->color, red);
    cursor = {1, 1};
    rt.Step();
    // Both colours are read after the same single frame: the old target is restored in the frame
    // that tints the new one.
    EXPECT_EQ(a->color, own);
    EXPECT_EQ(b->color, red);
    // Another tool ends the hammer: the cursor comes back and the tint goes.
    stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 1);
    stock->TouchSelectTile(1);
    // The tool change needs a frame before the tint and the cursor are put back.
    rt.Step();
    EXPECT_EQ(b->color, own);
    EXPECT_FALSE(GameCursor::Instance->hidden);
}

TEST_F(RemoversTest, TheHammerTakesThePointersPlaceAndVanishesWithoutAFingerInTouchMode) {
    engine::GameObject::Create("Touch")->AddComponent<MultiTouchManager>();
    StartWith("Hammer", 3);
    rt.Step();
    EXPECT_TRUE(GameCursor::Instance->hidden) << "the hammer is drawn in place of the cursor";
    // Plain white, so the hammer's sprite is drawn in its own colours without the placement tint.
    EXPECT_EQ(bpc->previewRenderer->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(bpc->previewRenderer->sortingLayerName, "Effects");
    gm->touchMode = true;
    rt.Step();
    // No touch has been fed in, so the preview is made fully transparent. It is hidden through its
    // alpha alone, and the other channels are not checked.
    EXPECT_EQ(bpc->previewRenderer->color.a, 0);
}

TEST_F(RemoversTest, TheLastBlowDestroysThePreviewAndTheCursorComesBack) {
    StartWith("Hammer", 1);
    Put("Prefabs/Breakable_Block", {0, 1});
    // The single unit is spent only when the blow lands, so a full swing has to run before the
    // preview can go.
    ClickAt({0, 1}, kSwing);
    EXPECT_FALSE(bpc->preview);
    EXPECT_EQ(bpc->GetCursorObject(), nullptr);
    EXPECT_FALSE(GameCursor::Instance->hidden);
}

TEST_F(RemoversTest, BreakSpawnsItsParticlesInItsMaterialUnlessTheObjectHolds) {
    engine::Ref<engine::GameObject> holds = Put("Prefabs/Breakable_Block", {0, 0});
    engine::Ref<engine::GameObject> breaks = Put("Prefabs/Breakable_Block", {2, 0});
    // The flag is cleared before Break is called, so the same call must do nothing to this block
    // and destroy the other.
    holds->GetComponent<BreakableObject>()->breakable = false;
    holds->GetComponent<BreakableObject>()->Break();
    BreakableObject* b = breaks->GetComponent<BreakableObject>();
    b->Break();
    rt.Step();
    EXPECT_TRUE(Alive(holds));
    EXPECT_FALSE(Alive(breaks));
    engine::GameObject* chips = engine::World::Current().Find("Break Stone(Clone)");
    ASSERT_NE(chips, nullptr);
    // The position tells whose chips these are: x 2 is the block that broke, x 0 would be the one
    // that holds.
    EXPECT_EQ(chips->transform().position(), Vector3(2, 0, 0));
    const auto& mat = Template("Prefabs/Breakable_Block")->GetComponent<BreakableObject>()->breakMaterial;
    // Without this check two empty materials would compare equal and the next lines would prove
    // nothing.
    ASSERT_TRUE(mat);
    EXPECT_EQ(chips->GetComponent<engine::ParticleSystem>()->sharedMaterial(), mat);
    EXPECT_EQ(chips->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>()
                  ->sharedMaterial(),
              mat)
        << "the first child's particles too";
}

}  // namespace
}  // namespace tools_test
