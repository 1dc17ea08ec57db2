// Switch blocks and their buttons from their templates: every button showing the colour that is
// on, the camera range, the colliders' timing through the transition clips (a flip back mid-`off`
// staying solid), a held button flipping only when let go, and a scene without a controller.
#include <string>

#include "engine/anim/animator.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "level/buttons/switch_block_button.h"
#include "level/switch_blocks/switch_block.h"
#include "level_world.h"

namespace level_test {
namespace {

// Steps the shipped block, button and controller templates frame by frame and checks how a colour
// flip reaches them. The controller's `redOn` is the state they share: a test sets it directly, or
// has a button flip it, and the blocks and buttons follow in a later step. So a controller is made
// before the things that follow it, and a step runs between a change and the checks on it. A
// block's state, collider and clip are read separately because they change at different times.
class SwitchBlocksTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        cam->cameraBounds.extents = {10, 6, 0};
        // Far from anything the tests make, so the pointer touches a button only where a test
        // moves it there.
        PointAt({100, 100});
    }
    template <class T>
    T* Make(const char* path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return engine::Instantiate(*t, Vector3{at.x, at.y, 0})->GetComponent<T>();
    }
    SwitchBlockController* Controller() {
        return Make<SwitchBlockController>("Prefabs/Level/Switch_Block_Controller", {0, 0});
    }
    static bool Solid(SwitchBlock* b) { return b->boxCollider2D->enabled(); }
    static bool Animating(SwitchBlock* b) { return b->anim->IsPlaying(); }
    // Script frames count from the start of the run, so the frames already run are added: with 1
    // run, `frames` 30 gives "frame 31".
    std::string Mouse(const char* what, int frames) {
        return "frame " + std::to_string(rt.framesRun() + frames) + " mouse " + what + " Left\n";
    }
};

TEST_F(SwitchBlocksTest, AfterAFlipEveryButtonShowsTheNewColour) {
    Controller();
    auto* a = Make<SwitchBlockButton>("Prefabs/Level/Switch_Button", {0, 0});
    auto* b = Make<SwitchBlockButton>("Prefabs/Level/Switch_Button", {3, 0});
    rt.Step();
    a->Press();
    a->Release();
    rt.Step();
    // `b` was never pressed; it must pick up the new colour from the controller alone.
    for (SwitchBlockButton* btn : {a, b}) {
        EXPECT_TRUE(btn->red);
        EXPECT_EQ(btn->GetComponent<engine::SpriteRenderer>()->sprite, btn->upRed);
    }
}

TEST_F(SwitchBlocksTest, ABlockEightUnitsOffKeepsItsStateUntilTheCameraComesNear) {
    SwitchBlockController* c = Controller();
    auto* block = Make<SwitchBlock>("Prefabs/Level/Switch_Block_Orange", {8, 0});
    rt.Run(30);
    ASSERT_TRUE(block->turnedOn);
    // An orange block is on while `redOn` is false, so this should turn it off, but at 8 units it
    // is out of range and stays as it was.
    c->redOn = true;
    rt.Run(30);
    EXPECT_TRUE(block->turnedOn);
    EXPECT_TRUE(Solid(block));
    // Brings the distance from 8 down to 7.5, which is enough for the block to catch up in a
    // single step.
    gm->transform().SetPosition({0.5f, 0, 0});
    rt.Step();
    EXPECT_FALSE(block->turnedOn);
    EXPECT_TRUE(StepUntil([&] { return !Solid(block); }, 120));
}

TEST_F(SwitchBlocksTest, SolidOnlyFromEndTransitionAndUntilTheOffClipHasEnded) {
    SwitchBlockController* c = Controller();
    auto* block = Make<SwitchBlock>("Prefabs/Level/Switch_Block_Red", {1, 0});
    rt.Step();  // unmatched at the start: the off clip plays, the block still solid
    EXPECT_FALSE(block->turnedOn);
    EXPECT_TRUE(Animating(block));
    EXPECT_TRUE(Solid(block));
    ASSERT_TRUE(StepUntil([&] { return !Solid(block); }, 120));
    EXPECT_FALSE(Animating(block)) << "open only once the clip has stopped";

    c->redOn = true;
    rt.Step();
    EXPECT_TRUE(block->turnedOn);
    // The trigger box comes on with the new state at once, while the solid collider waits for the
    // clip.
    EXPECT_TRUE(block->triggerBox->enabled());
    EXPECT_FALSE(Solid(block)) << "not solid before EndTransition";
    ASSERT_TRUE(StepUntil([&] { return Solid(block); }, 120));
    EXPECT_TRUE(Animating(block)) << "solid at the clip's EndTransition frame, before its end";
}

TEST_F(SwitchBlocksTest, AFlipBackWhileTheOffClipPlaysLeavesTheBlockSolid) {
    SwitchBlockController* c = Controller();
    auto* block = Make<SwitchBlock>("Prefabs/Level/Switch_Block_Orange", {1, 0});
    // Lets the block settle first, so that the clip seen below can only be the off clip.
    rt.Run(60);
    c->redOn = true;
    // Long enough to start the off clip, too short to end it: the block is still solid when the
    // colour flips back.
    rt.Run(2);
    ASSERT_TRUE(Animating(block));
    c->redOn = false;
    rt.Run(120);  // the on clip plays out and stops
    EXPECT_TRUE(block->turnedOn);
    EXPECT_FALSE(Animating(block));
    EXPECT_TRUE(Solid(block));
}

TEST_F(SwitchBlocksTest, AHeldButtonChangesNothingUntilLetGo) {
    SwitchBlockController* c = Controller();
    auto* b = Make<SwitchBlockButton>("Prefabs/Level/Switch_Button", {0, 0});
    // Without `isSwitch` the button is on only while held, and it flips the controller when let
    // go.
    b->isSwitch = false;
    rt.Step();
    PointAt({0, 0});
    Script(Mouse("down", 1) + Mouse("up", 30));
    // Ten frames in, the button is down; the 25 after that reach frame 35, past the release at 30.
    rt.Run(10);
    EXPECT_TRUE(b->on);
    EXPECT_FALSE(c->redOn);
    rt.Run(25);
    EXPECT_FALSE(b->on);
    EXPECT_TRUE(c->redOn);
}

TEST_F(SwitchBlocksTest, BlocksAndButtonsWithoutALiveControllerAreRefused) {
    // The last scene's controller, destroyed with its scene, is no stand-in.
    SwitchBlockController* old = Controller();
    engine::Destroy(&old->gameObject());
    rt.Step();
    // Counted after the old controller is gone, so the two errors expected below are one from the
    // block and one from the button.
    int errors = engine::Log::ErrorCount();
    auto* block = Make<SwitchBlock>("Prefabs/Level/Switch_Block_Red", {0, 0});
    auto* button = Make<SwitchBlockButton>("Prefabs/Level/Switch_Button", {2, 0});
    rt.Step();
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
    EXPECT_FALSE(block->enabled());
    EXPECT_FALSE(button->enabled());
    // The next scene's controller takes over.
    SwitchBlockController* fresh = Controller();
    rt.Step();
    EXPECT_EQ(SwitchBlockController::Instance.get(), fresh);
}

}  // namespace
}  // namespace level_test
