// The level button protocol: hold, switch and toggle presses, the hover box and what it does to
// the cursor and the placing controller, presses held from before the button started, the
// camera slow-down and pointer lock of a held press, and the on and off sounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "level/buttons/controller_button.h"
#include "level_world.h"

namespace level_test {
namespace {

// Counts each call before handing it to the real method, so the button behaves as usual while the
// test sees how often it was called, repeats during a hold included.
class CountingButton : public ControllerButton {
  public:
    int presses = 0, releases = 0;
    void Press() override {
        ++presses;
        ControllerButton::Press();
    }
    void Release() override {
        ++releases;
        ControllerButton::Release();
    }
};

class ButtonTest : public LevelWorld {
  protected:
    void SetUp() override { StartServices(); }

    // A button one unit square at the origin; its hover box reaches 0.75 from the centre.
    CountingButton* MakeButton() {
        engine::GameObject* go = engine::GameObject::Create("Button");
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        return go->AddComponent<CountingButton>();
    }

    // "mouse down" / "mouse up" of the left button (Click) `frames` steps from now.
    std::string Mouse(const char* what, int frames) {
        // Script frames are absolute, so the steps already run are added. An offset of 0 is the
        // very next step and 1 the one after it. The closing newline lets several events be joined
        // with +.
        return "frame " + std::to_string(rt.framesRun() + frames) + " mouse " + what + " Left\n";
    }

    static constexpr Vector2 kInside{0.7f, 0.7f};  // outside the box, inside its hover box
    static constexpr Vector2 kOutside{0.8f, 0};
};

TEST_F(ButtonTest, HoldSwitchAndToggleWithTheCursorLeavingWhileHeld) {
    struct Case {
        const char* name;
        bool isSwitch, toggle, canHoldOutside;
        // After the press; after the cursor left while held; after the release outside.
        bool onPressed, onLeft, overLeft, onReleased, overReleased;
        int presses, releases;
    };
    // Step 0 hovers, step 1 presses, the cursor is outside from step 3 and the release comes in
    // step 5. A hold calls Press in each held step: 1 to 4 make four, or only 1 and 2 when leaving
    // ends it, with the release then in step 3. A plain switch is off again by the end of its
    // press step, and a toggle stays on with no release at all.
    const Case cases[] = {
        {"hold", false, false, true, true, true, true, false, false, 4, 1},
        {"hold, no holding outside", false, false, false, true, false, false, false, false, 2, 1},
        {"switch", true, false, true, false, false, false, false, false, 1, 1},
        {"switch, no holding outside", true, false, false, false, false, false, false, false, 1, 1},
        {"toggle", true, true, true, true, true, false, true, false, 1, 0},
        {"toggle, no holding outside", true, true, false, true, true, false, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingButton* b = MakeButton();
        b->isSwitch = c.isSwitch;
        b->toggleSwitch = c.toggle;
        b->canHoldDownOutsidebutton = c.canHoldOutside;
        PointAt(kInside);
        Script(Mouse("down", 1) + Mouse("up", 5));
        // The cursor is over the button one step before the press arrives.
        rt.Step();
        EXPECT_TRUE(b->over);
        rt.Step();  // pressed
        EXPECT_EQ(b->on, c.onPressed);
        // A second held step with the cursor still inside, which is why even the hold that ends on
        // leaving counts two presses.
        rt.Step();
        PointAt(kOutside);
        rt.Step();  // left while held
        EXPECT_EQ(b->on, c.onLeft);
        EXPECT_EQ(b->over, c.overLeft);
        rt.Run(3);  // released outside, and one frame more
        EXPECT_EQ(b->on, c.onReleased);
        EXPECT_EQ(b->over, c.overReleased);
        EXPECT_EQ(b->presses, c.presses);
        EXPECT_EQ(b->releases, c.releases);
        // The next case puts its button at the same place, so this one has to be gone before it.
        engine::Destroy(&b->gameObject());
        rt.Step();
    }
}

TEST_F(ButtonTest, AToggleSwitchFlipsOnEachFreshPress) {
    CountingButton* b = MakeButton();
    b->isSwitch = b->toggleSwitch = true;
    PointAt(kInside);
    // The first press falls in step 1 and the second in step 4, so each run of three steps holds
    // exactly one press and its release.
    Script(Mouse("down", 1) + Mouse("up", 2) + Mouse("down", 4) + Mouse("up", 5));
    rt.Run(3);
    EXPECT_TRUE(b->on);
    rt.Run(3);
    EXPECT_FALSE(b->on);
    // The two flips go through different methods, Press for on and Release for off, so each is
    // called once.
    EXPECT_EQ(b->presses, 1);
    EXPECT_EQ(b->releases, 1);
}

TEST_F(ButtonTest, APressHeldWhenTheButtonStartsIsIgnoredUntilAFreshPress) {
    PointAt(kInside);
    // The mouse is down from step 0 and the button first runs in step 2, in the middle of the
    // press. Step 4 lets go, and the fresh press in step 6 only clears the flag, so the hold first
    // acts in step 7.
    Script(Mouse("down", 0) + Mouse("up", 4) + Mouse("down", 6));
    rt.Run(2);
    CountingButton* b = MakeButton();
    rt.Step();
    EXPECT_TRUE(b->startedPressed);
    rt.Run(3);  // still held, then released
    EXPECT_EQ(b->presses, 0);
    rt.Step();  // the fresh press clears the flag and is not acted on
    EXPECT_FALSE(b->startedPressed);
    EXPECT_EQ(b->presses, 0);
    rt.Step();  // still held: the hold reacts now
    EXPECT_EQ(b->presses, 1);
    EXPECT_TRUE(b->on);
}

TEST_F(ButtonTest, ASwitchCreatedDuringAPressNeedsTheSecondFreshPress) {
    PointAt(kInside);
    // The button is made after step 0, with the mouse down. The fresh press of step 5 is spent on
    // clearing the flag and is over in step 6. A switch doesn't act on a press that is merely
    // still held, as a hold does, so it has to wait for the press of step 8.
    Script(Mouse("down", 0) + Mouse("up", 3) + Mouse("down", 5) + Mouse("up", 6) +
           Mouse("down", 8) + Mouse("up", 9));
    rt.Step();
    CountingButton* b = MakeButton();
    b->isSwitch = true;
    rt.Run(7);
    EXPECT_EQ(b->presses, 0);
    rt.Run(2);
    EXPECT_EQ(b->presses, 1);
}

TEST_F(ButtonTest, AHeldPressSlowsTheCameraAndLocksThePointerUntilReleased) {
    struct Case {
        const char* name;
        bool doesNotAffectCamMove, doesNotlockCursor, heroInBubble;
        float camHeld;
        bool lockHeld;
        float camAfter;
    };
    // The release sets the camera's factor to 1 and does not bring back the 0.5 it had before the
    // press. Only a button that leaves the camera alone ends with 0.5 still there.
    const Case cases[] = {
        {"plain", false, false, false, 0.075f, true, 1},
        {"camera left alone", true, false, false, 0.5f, true, 0.5f},
        {"pointer left free", false, true, false, 0.075f, false, 1},
        // The bubble holds the camera; the base release still sets the factor back.
        {"hero in the bubble", false, false, true, 0.5f, true, 1},
    };
    Player* hero = MakeHero({0, -5});
    hero->SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->state = c.heroInBubble ? "easyBubble" : "walk";
        // 0.5 differs from both the slowed 0.075 and the released 1, so a factor nobody touched
        // can be told from either.
        cam->cameraMovePercent = 0.5f;
        CountingButton* b = MakeButton();
        b->doesNotAffectCamMove = c.doesNotAffectCamMove;
        b->doesNotlockCursor = c.doesNotlockCursor;
        PointAt(kInside);
        Script(Mouse("down", 1) + Mouse("up", 3));
        // Three steps hover, press and hold; the release comes in the first of the next two.
        rt.Run(3);
        EXPECT_TRUE(b->on);
        EXPECT_FLOAT_EQ(cam->cameraMovePercent, c.camHeld);
        EXPECT_EQ(cursor->lockInPlace, c.lockHeld);
        rt.Run(2);
        EXPECT_FALSE(b->on);
        EXPECT_FLOAT_EQ(cam->cameraMovePercent, c.camAfter);
        EXPECT_FALSE(cursor->lockInPlace);
        engine::Destroy(&b->gameObject());
        rt.Step();
    }
}

TEST_F(ButtonTest, HoveringPausesTheToolAndHidesThePreviewUntilTheCursorLeaves) {
    BlockPlaceController* placer = MakePlacer();
    CountingButton* b = MakeButton();
    PointAt({2, 2});
    rt.Step();
    EXPECT_FALSE(b->over);
    // The hover box is the collider grown by a quarter unit on each side.
    PointAt({0.74f, -0.74f});
    // Both coordinates are 0.74, just inside the hover box's corner at 0.75, while the next point
    // at 0.76 is just outside its edge.
    rt.Step();
    EXPECT_TRUE(b->over);
    // Hovering reaches two other objects: it bars the cursor from placing and hides the
    // controller's preview. Both have to be undone on leaving, or the player could no longer place
    // anything.
    EXPECT_TRUE(cursor->cantPlaceObj);
    EXPECT_TRUE(placer->previewHidden);
    PointAt({0.76f, 0});
    rt.Step();
    EXPECT_FALSE(b->over);
    EXPECT_FALSE(cursor->cantPlaceObj);
    EXPECT_FALSE(placer->previewHidden);
}

TEST_F(ButtonTest, TheHoverBoxFollowsAMovingButton) {
    CountingButton* b = MakeButton();
    PointAt({3, 0});
    rt.Step();
    EXPECT_FALSE(b->over);
    // The button moves and the pointer doesn't. Round (3, 0) the hover box spans x 2.25 to 3.75,
    // so it has to be worked out from the present position and not from where the button started.
    b->transform().SetPosition({3, 0, 0});
    rt.Step();
    EXPECT_TRUE(b->over);
}

TEST_F(ButtonTest, AHiddenCursorIsShownWhileHoveringUnlessTheToolChanged) {
    CursorObject* toolA = MakeTool();
    CursorObject* toolB = MakeTool();
    BlockPlaceController* placer = MakePlacer(toolA);
    CountingButton* b = MakeButton();
    cursor->hidden = true;
    PointAt(kInside);
    rt.Step();
    // The button remembers that it was the one to show the cursor, which is what lets it hide the
    // cursor again on leaving.
    EXPECT_TRUE(b->cursorWasHidden);
    EXPECT_FALSE(cursor->hidden);
    PointAt({3, 3});
    rt.Step();
    EXPECT_TRUE(cursor->hidden);

    PointAt(kInside);
    rt.Step();
    EXPECT_FALSE(cursor->hidden);
    // The swap happens during the hover, so the tool on leaving is no longer the one the cursor
    // was hidden for.
    placer->cursorObject = toolB;  // a new tool keeps the cursor it shows
    PointAt({3, 3});
    rt.Step();
    EXPECT_FALSE(cursor->hidden);
    // The memory is dropped even though the cursor was not hidden again, so it can't affect a
    // later hover.
    EXPECT_FALSE(b->cursorWasHidden);
}

TEST_F(ButtonTest, WithoutAPlacingControllerTheGamepadButtonDoesNotPress) {
    CountingButton* b = MakeButton();
    PointAt(kInside);
    int f = rt.framesRun();
    // The pad's button goes down in the second of the four steps and up in the last, so a press
    // would have had its chance to be seen.
    Script("frame " + std::to_string(f + 1) + " pad 0 button down A\nframe " +
           std::to_string(f + 3) + " pad 0 button up A\n");
    rt.Run(4);
    EXPECT_EQ(b->presses, 0);

    engine::Destroy(&b->gameObject());
    MakePlacer();
    b = MakeButton();
    PointAt(kInside);
    f = rt.framesRun();
    // Here the press comes one step later than above, after the new controller and button have had
    // two steps. It is still held when the four steps end.
    Script("frame " + std::to_string(f + 2) + " pad 0 button down A\nframe " +
           std::to_string(f + 4) + " pad 0 button up A\n");
    rt.Run(4);
    EXPECT_GT(b->presses, 0);
}

TEST_F(ButtonTest, OnAndOffSoundsPlayOncePerChangeButNotInTheFirstFifthOfASecond) {
    auto* am = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    am->SetupAudioManager();
    gm->am = am;
    auto tone = [](const char* name) {
        // The clips are long beside the few steps of this test, so a sound that has started is
        // still playing when it is counted.
        return std::make_shared<engine::AudioClip>(name, 1, 1000, std::vector<int16_t>(5000, 1));
    };
    auto playing = [&](const std::shared_ptr<engine::AudioClip>& clip) {
        int n = 0;
        // Adding up all the channels shows a sound that was started twice as 2, where asking for
        // any one channel would not.
        for (int slot = 0; slot < am->numChannels; ++slot) n += am->IsPlayingClip(clip, slot);
        return n;
    };
    CountingButton* b = MakeButton();
    b->isSwitch = b->toggleSwitch = true;
    b->buttonOnSound = tone("on");
    b->buttonOffSound = tone("off");
    b->on = true;  // starts on: the change of the first frame is silent
    rt.Step();
    EXPECT_EQ(b->lastState, "on");
    EXPECT_EQ(playing(b->buttonOnSound), 0);

    // These steps carry the button past its silent opening, so that the changes below are heard.
    rt.Run(12);
    PointAt(kInside);
    Script(Mouse("down", 1) + Mouse("up", 2) + Mouse("down", 4) + Mouse("up", 5));
    // The button began on, so the first press turns it off and the second, three steps later,
    // turns it on again.
    rt.Run(3);
    EXPECT_FALSE(b->on);
    EXPECT_EQ(playing(b->buttonOffSound), 1);
    rt.Run(3);
    EXPECT_TRUE(b->on);
    EXPECT_EQ(playing(b->buttonOnSound), 1);
}

TEST_F(ButtonTest, ADisabledTimeIgnoresTheCursorThenShowsTheUpPicture) {
    CountingButton* b = MakeButton();
    PointAt(kInside);
    rt.Step();
    ASSERT_TRUE(b->over);
    // The hover ends inside this call, before another step has run.
    b->TemporarilyDontWork(0.1f, nullptr);
    EXPECT_FALSE(b->over);
    // No release follows, so the mouse stays down through the whole disabled time and still brings
    // no press.
    Script(Mouse("down", 1));
    rt.Run(4);
    EXPECT_FALSE(b->over);
    EXPECT_EQ(b->presses, 0);
    rt.Run(4);
    // The cursor never moved; the button finds it again by itself once its time is up.
    EXPECT_TRUE(b->over);

    // Disabling has to free the cursor as well: a button that no longer runs would not notice the
    // cursor leaving, and placing would stay barred.
    b->Disable();
    EXPECT_FALSE(b->over);
    EXPECT_FALSE(b->enabled());
    EXPECT_FALSE(cursor->cantPlaceObj);
}

}  // namespace
}  // namespace level_test
