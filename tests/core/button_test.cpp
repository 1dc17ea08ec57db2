// The sprite button's hover, press and release protocol, driven by the input system and a
// stand-in cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cursor/button.h"
#include "core/input/input_manager.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "fake_cursor.h"

namespace {

// Records the operations in the order they run, frame by frame.
class RecordingButton : public Button {
  public:
    // Stays null until the owner sets it; Note records nothing while it is null.
    std::vector<std::string>* log = nullptr;
    // The comma operator logs the name before the base body runs, so an operation that the base
    // calls in turn would be listed after its caller. The tables expect "activate up", which means
    // the activation is not nested inside MouseUp.
    void MouseOver() override { Note("over"), Button::MouseOver(); }
    void MouseOut() override { Note("out"), Button::MouseOut(); }
    void MouseDown() override { Note("down"), Button::MouseDown(); }
    void MouseUp() override { Note("up"), Button::MouseUp(); }
    // Only records; unlike the other overrides it does not call the base.
    void ButtonActivate() override { Note("activate"); }

  private:
    void Note(const char* what) {
        if (log) log->push_back(what);
    }
};

struct Step {
    bool inside;
    // Written without the "frame N" prefix, which Run adds. An empty string adds no event.
    std::string input;  // script events for this frame, ";"-separated
};

struct ButtonWorld {
    // Declared first, so the runtime exists before the constructor body creates objects.
    engine::Runtime rt;
    FakeCursor* cursor = nullptr;
    RecordingButton* button = nullptr;
    std::vector<std::string> log;

    ButtonWorld() {
        engine::GameObject::Create("Input")->AddComponent<InputManager>();
        cursor = engine::GameObject::Create("Cursor")->AddComponent<FakeCursor>();
        engine::GameObject* go = engine::GameObject::Create("Button");
        go->transform().SetPosition({3, 2, 0});
        // A 2 x 1 box around (3, 2) covers x from 2 to 4 and y from 1.5 to 2.5. Run's inside point
        // (3.5, 2.25) lies in it and its outside point (8, 2) does not.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
        button = go->AddComponent<RecordingButton>();
        button->useColliderBounds = true;
        button->log = &log;
    }

    // Runs the steps, one frame each; returns what happened in each frame ("-" for nothing).
    std::vector<std::string> Run(const std::vector<Step>& steps) {
        // The whole script is built before the first frame runs. With "mouse down Left;mouse up
        // Left" in step 0 it becomes "frame 0 mouse down Left" and "frame 0 mouse up Left", each
        // on its own line, so both events fall in one frame.
        std::string script;
        for (size_t i = 0; i < steps.size(); ++i) {
            std::string events = steps[i].input;
            size_t start = 0;
            while (start < events.size()) {
                size_t end = events.find(';', start);
                // The last event has no ";" after it and runs to the end of the string; start then
                // becomes size + 1 and ends the loop.
                if (end == std::string::npos) end = events.size();
                script +=
                    "frame " + std::to_string(i) + " " + events.substr(start, end - start) + "\n";
                start = end + 1;
            }
        }
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        // Script frames count from 0, so step i meets its events only if the world has not been
        // stepped before.
        EXPECT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(script, "steps", error))
            << error;
        std::vector<std::string> frames;
        for (const Step& step : steps) {
            // The cursor is placed before the step, so the hit test of the same frame sees it.
            cursor->position = step.inside ? engine::Vector2{3.5f, 2.25f} : engine::Vector2{8, 2};
            // Cleared for each frame, so the log holds only what this step did.
            log.clear();
            rt.Step();
            std::string frame;
            for (const std::string& e : log) frame += (frame.empty() ? "" : " ") + e;
            frames.push_back(frame.empty() ? "-" : frame);
        }
        return frames;
    }
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

}  // namespace

// Leaving the rectangle while pressed gives "out up" at once, without an activation. Coming back
// with the mouse still held gives only "over", and so does a press that began outside: the press
// must start on the button.
TEST(Button, PressDragAndReleaseTable) {
    const Case cases[] = {
        {"click inside",
         {{true, ""}, {true, "mouse down Left"}, {true, ""}, {true, "mouse up Left"}, {true, ""}},
         {"over", "down", "-", "activate up", "-"}},
        {"press inside, drag out, release outside",
         {{true, "mouse down Left"}, {false, ""}, {false, "mouse up Left"}},
         {"over down", "out up", "-"}},
        {"press inside, drag out, come back, release inside",
         {{true, "mouse down Left"}, {false, ""}, {true, ""}, {true, "mouse up Left"}},
         {"over down", "out up", "over", "-"}},
        {"press outside, move in, release inside",
         {{false, "mouse down Left"}, {true, ""}, {true, "mouse up Left"}},
         {"-", "over", "-"}},
        {"press and release in one frame",
         {{true, "mouse down Left;mouse up Left"}, {true, ""}},
         {"over down activate up", "-"}},
        {"south face button",
         {{true, "pad 0 button down A"}, {true, "pad 0 button up A"}},
         {"over down", "activate up"}},
        {"right trigger",
         {{true, "pad 0 button down RightTrigger"}, {true, "pad 0 button up RightTrigger"}},
         {"over down", "activate up"}},
        {"east face button does nothing",
         {{true, "pad 0 button down B"}, {true, "pad 0 button up B"}},
         {"over", "-"}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no hover or press state carries over.
        ButtonWorld world;
        EXPECT_EQ(world.Run(c.steps), c.expected) << c.name;
    }
}

// The cursor starts outside at (8, 2) and the touch lands on the button's centre (3, 2). "over
// down" in the very first frame therefore needs the cursor to move to the touch before the button
// tests it.
TEST(Button, ATapMovesTheCursorThereAndLiftingActivates) {
    ButtonWorld world;
    world.rt.world().Find("Input")->AddComponent<MultiTouchManager>();
    world.cursor->followTouch = true;
    std::string error;
    ASSERT_TRUE(world.rt.GetSystem<engine::InputSystem>().UseScriptText(
        "frame 0 touch began 0 3 2\nframe 1 touch ended 0\n", "tap", error))
        << error;
    world.cursor->position = {8, 2};
    std::vector<std::string> frames;
    for (int i = 0; i < 2; ++i) {
        world.log.clear();
        world.rt.Step();
        std::string frame;
        for (const std::string& e : world.log) frame += (frame.empty() ? "" : " ") + e;
        // An empty frame stays an empty string here, without the "-" that Run puts in.
        frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"over down", "activate up"}));
}

// The flags mark the frame of the change, while GetPressed holds for as long as the press lasts.
TEST(Button, JustPressedAndJustReleasedLastOneFrame) {
    ButtonWorld world;
    world.Run({{true, "mouse down Left"}});
    EXPECT_TRUE(world.button->justPressed);
    EXPECT_TRUE(world.button->GetPressed());
    world.rt.Step();
    EXPECT_FALSE(world.button->justPressed);
    EXPECT_TRUE(world.button->GetPressed());
    // Moving out ends the press although the script never lifts the mouse button.
    world.cursor->position = {8, 2};
    world.rt.Step();
    EXPECT_TRUE(world.button->justReleased);
    EXPECT_FALSE(world.button->GetPressed());
    world.rt.Step();
    EXPECT_FALSE(world.button->justReleased);
    EXPECT_GT(world.cursor->touchSteps, 0) << "the cursor follows the finger before hit tests";
}

// At 32 pixels per unit, -2 pixels are -0.0625 units, so the label goes from y 0.25 to 0.1875; x
// and z must stay as they were.
TEST(Button, HeldChildrenMoveByThePixelOffset) {
    ButtonWorld world;
    world.button->mouseDownPxMove = {0, -2};
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform().SetParent(&world.button->transform(), false);
    label->transform().SetLocalPosition({0.5f, 0.25f, -1});
    world.Run({{true, "mouse down Left"}});
    EXPECT_FLOAT_EQ(label->transform().localPosition().y, 0.25f - 0.0625f);
    EXPECT_FLOAT_EQ(label->transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(label->transform().localPosition().z, -1);
    // Leaving the button releases it, which must give the child its old height back.
    world.cursor->position = {8, 2};
    world.rt.Step();
    EXPECT_FLOAT_EQ(label->transform().localPosition().y, 0.25f);
}

TEST(Button, HoverSwitchesTheCursorHandUnlessTold) {
    for (bool change : {true, false}) {
        ButtonWorld world;
        world.button->changeCursor = change;
        world.Run({{true, ""}});
        EXPECT_EQ(world.cursor->hand, change ? "button" : "normal");
        // A value that the button does not set itself shows whether leaving writes the hand: with
        // changeCursor it becomes "normal", without it the value survives.
        world.cursor->hand = "grabHand";
        world.cursor->position = {8, 2};
        world.rt.Step();
        EXPECT_EQ(world.cursor->hand, change ? "normal" : "grabHand");
    }
}

TEST(Button, TheRectangleFollowsTheColliderAndItsOffset) {
    ButtonWorld world;
    // Must be set before the first step, in which the button reads it.
    world.button->GetComponent<engine::BoxCollider2D>()->SetOffset({1, 0});
    world.rt.Step();  // Start takes the collider's offset
    EXPECT_EQ(world.button->boundsOffset.x, 1);
    // The rectangle is 2 x 1 around (4, 2).
    for (auto [x, inside] : std::vector<std::pair<float, bool>>{
             {2.9f, false}, {3.1f, true}, {4.9f, true}, {5.1f, false}}) {
        // The rectangle spans x 3 to 5, and the samples lie 0.1 to either side of each edge. y 2.4
        // is below the top at 2.5, so x alone decides.
        world.cursor->position = {x, 2.4f};
        world.rt.Step();
        EXPECT_EQ(world.button->inBounds, inside) << x;
    }
}

TEST(Button, WithoutColliderTheRectangleIsTheScaledSpriteAndTheImageFollowsThePress) {
    engine::Runtime rt;
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    auto* cursor = engine::GameObject::Create("Cursor")->AddComponent<FakeCursor>();
    engine::GameObject* go = engine::GameObject::Create("Sprite button");
    go->transform().SetPosition({0, 0, 0});
    go->transform().SetLocalScale({2, 1, 1});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    auto idle = engine::Sprite::Create(nullptr, {0, 0, 64, 32}, {0, 0});  // 2 x 1 units
    auto up = engine::Sprite::Create(nullptr, {0, 0, 64, 32}, {0.5f, 0.5f}, 32, "up");
    auto down = engine::Sprite::Create(nullptr, {0, 0, 64, 32}, {0.5f, 0.5f}, 32, "down");
    sr->sprite = idle;
    auto* button = go->AddComponent<Button>();
    button->up = up;
    button->down = down;
    std::string error;
    // The press comes in frame 1, so the first step shows the button hovered but not yet pressed.
    ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(
        "frame 1 mouse down Left\nframe 2 mouse up Left\n", "click", error))
        << error;
    cursor->position = {1.9f, 0.9f};  // inside 4 x 2 around the position, whatever the pivot
    rt.Step();
    EXPECT_TRUE(button->inBounds);
    // The first step has already replaced the idle sprite with the up image.
    EXPECT_EQ(sr->sprite, up);
    rt.Step();
    EXPECT_EQ(sr->sprite, down);
    rt.Step();
    EXPECT_EQ(sr->sprite, up);
    // The sprite is 2 units wide and scaled by 2, so the rectangle reaches 2 units to each side.
    // Measured from the corner pivot it would span x 0 to 4 and 2.1 would still be inside.
    cursor->position = {2.1f, 0};
    rt.Step();
    EXPECT_FALSE(button->inBounds);
}
