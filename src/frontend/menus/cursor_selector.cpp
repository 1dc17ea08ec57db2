/*
 * Steps a menu's pointer through rows, and a second column where there is one, with the D-pad or
 * either stick. OnEnable and Start gather the input, the camera and the cursor; LateUpdate then
 * decides each frame whether motion aiming, touch, the mouse or the selector is in charge, and
 * returns early unless it is the selector. Only then are steps taken, the stick state copied for
 * the next frame, and the real and fake pointers moved to the row. `selected` and `col` hold the
 * current place.
 */
#include "frontend/menus/cursor_selector.h"

#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/menus/menu_input.h"
#include "text/game_message.h"
#include "text/tutorial/tutorial_effects.h"

using engine::Vector2;

// Keeps this frame's stick directions as the previous ones, against which GetStickJustPressed
// tells a new push from a held one.
void StickControls::CopyToLast() {
    RSUlast = RSU, LSUlast = LSU, RSDlast = RSD, LSDlast = LSD;
    RSRlast = RSR, LSRlast = LSR, RSLlast = RSL, LSLlast = LSL;
}

void CursorSelector::OnEnable() {
    gm = GameManager::Instance;
    cam = gm ? gm->cam : engine::Ref<GameCamera>();
    GameManager* g = gm.get();
    // Noted so that LateUpdate can take the pointer over when motion aiming ends.
    if (g && g->motionControlMode && !g->handheldMode) wasMotionControls = true;
    if (g && !g->mouseMode && !g->motionControlMode) hideCursor = true;
    InputManager* in = InputManager::Instance.get();
    playerInputs = in ? in->playerInputs.get() : nullptr;
    engine::Transform* parent = transform().parent();
    // A menu directly under a message window keeps working during a level transition; LateUpdate
    // checks this reference.
    gameMessage = parent ? parent->gameObject().GetComponent<GameMessage>() : nullptr;
    if (!selectorLocsConsole.empty()) SetupConsoleVersion();
}

void CursorSelector::SetupConsoleVersion() {
    if (!selectorLocsAndroid.empty()) selectorLocs = selectorLocsAndroid;
}

void CursorSelector::Start() {
    gm = GameManager::Instance;
    gameCursor = GameCursor::Instance;
    if (hideCursor) HidePointer();
    if (uniqueFakeCursor) MakeFakeCursor();
    // In the tutorial the list is cut to its first rows: 4 rows with `numItemsWhenTutorial` at 2
    // leave rows 0 and 1. The size test means the list is never lengthened here.
    if (TUTORIAL::Instance && tutorialSlectionChange && numItemsWhenTutorial >= 0 &&
        static_cast<size_t>(numItemsWhenTutorial) < selectorLocs.size())
        selectorLocs.resize(static_cast<size_t>(numItemsWhenTutorial));
}

// Shows the pointer whatever `hideCursor` says, so a closing menu doesn't leave it hidden.
void CursorSelector::OnDisable() {
    ShowPointer();
}

void CursorSelector::MakeFakeCursor() {
    engine::GameObject* go = engine::GameObject::Create("Fake Cursor");
    go->transform().SetParent(&transform(), false);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sortingLayerName = "Cursor";
    auto* anim = go->AddComponent<engine::Animator>();
    // The animation keeps running while the time scale is 0.
    anim->unscaledTime = true;
    anim->Play(uniqueFakeCursor, 1);
    // Starts hidden; LateUpdate shows it once the selector drives the pointer and the initial hide
    // time is over.
    sr->SetEnabled(false);
    fakeCursor = go;
    fakeCursorSr = sr;
}

void CursorSelector::ShowPointer() {
    if (GameCursor* c = GameCursor::Instance.get()) c->ShowCursor();
}

void CursorSelector::HidePointer() {
    if (GameCursor* c = GameCursor::Instance.get()) c->HideCursor();
}

void CursorSelector::ShowFake(bool shown) {
    if (fakeCursorSr) fakeCursorSr->SetEnabled(shown);
}

// Without input every direction reads as released. Otherwise a direction counts once its value is
// strictly above `stickMargin`.
void CursorSelector::GetStickData() {
    const PlayerInputs* p = playerInputs;
    auto beyond = [&](const InputPlayerAction& a) { return a.Value() > stickMargin; };
    if (!p) {
        stick.RSU = stick.LSU = stick.RSD = stick.LSD = false;
        stick.RSR = stick.LSR = stick.RSL = stick.LSL = false;
        return;
    }
    stick.RSU = beyond(p->RSUp), stick.LSU = beyond(p->LSUp);
    stick.RSD = beyond(p->RSDown), stick.LSD = beyond(p->LSDown);
    stick.RSR = beyond(p->RSRight), stick.LSR = beyond(p->LSRight);
    stick.RSL = beyond(p->RSLeft), stick.LSL = beyond(p->LSLeft);
}

// Both sticks must have been at rest in that direction last frame, so pushing the second stick
// while the first is held gives no extra step. An unknown name gives false.
bool CursorSelector::GetStickJustPressed(const std::string& dir) const {
    const StickControls& s = stick;
    if (dir == "up") return !s.RSUlast && !s.LSUlast && (s.RSU || s.LSU);
    if (dir == "down") return !s.RSDlast && !s.LSDlast && (s.RSD || s.LSD);
    if (dir == "right") return !s.RSRlast && !s.LSRlast && (s.RSR || s.LSR);
    if (dir == "left") return !s.RSLlast && !s.LSLlast && (s.RSL || s.LSL);
    return false;
}

bool CursorSelector::GetStickHeld(const std::string& dir) const {
    const StickControls& s = stick;
    if (dir == "up") return s.RSU || s.LSU;
    if (dir == "down") return s.RSD || s.LSD;
    if (dir == "right") return s.RSR || s.LSR;
    if (dir == "left") return s.RSL || s.LSL;
    return false;
}

void CursorSelector::Down() {
    if (selectorLocs.empty()) return;
    // Wraps from the last row to the first: with 3 rows, 2 goes to 0.
    if (++selected >= static_cast<int>(selectorLocs.size())) selected = 0;
    // The new row may have no second column, in which case the pointer falls back to the first.
    if (col == 1 && !HasCol2(selected)) col = 0;
}

void CursorSelector::Up() {
    if (selectorLocs.empty()) return;
    if (--selected < 0) selected = static_cast<int>(selectorLocs.size()) - 1;
    if (col == 1 && !HasCol2(selected)) col = 0;
}

void CursorSelector::ChangeCol(int changeTo) {
    if (changeTo != col) menu_input::Play(moveSound, 1);
    col = changeTo;
    if (col == 1 && !HasCol2(selected)) col = 0;
}

// Compares squared distances over both columns. For rows at heights 0, -1 and -2 and a point at
// -1.2 straight in line, they are 1.44, 0.04 and 0.64, so row 1 wins. A negative `best` means
// nothing was compared yet, and a tie keeps the earlier entry, hence the first column.
void CursorSelector::SelectNearest(Vector2 at, Vector2 point) {
    float best = -1;
    auto consider = [&](const std::vector<Vector2>& locs, int column) {
        for (size_t i = 0; i < locs.size(); ++i) {
            const float d = (at + locs[i] - point).sqrMagnitude();
            if (best >= 0 && d >= best) continue;
            best = d;
            selected = static_cast<int>(i);
            col = column;
        }
    };
    consider(selectorLocs, 0);
    consider(selectorLocsCol2, 1);
}

Vector2 CursorSelector::GetCurrentLoc() const {
    const std::vector<Vector2>& locs = col == 1 ? selectorLocsCol2 : selectorLocs;
    // An index outside the column yields a default vector rather than reading past the list.
    if (selected < 0 || selected >= static_cast<int>(locs.size())) return {};
    return locs[static_cast<size_t>(selected)];
}

void CursorSelector::LateUpdate() {
    GameManager* g = gm.get();
    GameCursor* pointer = gameCursor.get();
    const Vector2 at(transform().position());
    // 1-2. Off screen: give the pointer back once.
    if (disableIfOffscreen && cam && !cam->cameraBounds.Contains2D(at)) {
        if (hideCursor && !wasOffScreen) ShowPointer();
        wasOffScreen = true;
        return;
    }
    wasOffScreen = false;
    const bool motion = g && g->motionControlMode && !g->handheldMode;
    // 3-5. Motion aiming drives the pointer itself.
    if (motion && hideCursor) {
        wasMotionControls = true;
        ShowPointer();
        // Clearing this makes the handover happen once; later frames in motion mode leave at the
        // next check.
        hideCursor = false;
        ShowFake(false);
        return;
    }
    if ((g && g->touchMode) || motion) return;
    // Motion aiming has ended, so the selector takes the pointer back from this frame on.
    if (wasMotionControls && !hideCursor) {
        wasMotionControls = false;
        hideCursor = true;
    }
    // 6. A scene transition leaves the menu alone, unless it sits in a message window.
    if (g && g->levelTransitioning && !gameMessage) return;
    const PlayerInputs* p = playerInputs;
    auto pressed = [](const InputPlayerAction* a) { return a && a->WasPressed(); };
    auto held = [](const InputPlayerAction* a) { return a && a->IsPressed(); };
    const bool downNow = pressed(p ? &p->DpadDown : nullptr);
    const bool upNow = pressed(p ? &p->DpadUp : nullptr);
    const bool rightNow = pressed(p ? &p->DpadRight : nullptr);
    const bool leftNow = pressed(p ? &p->DpadLeft : nullptr);
    if (pointer && !opened_) {
        // Opened by the keyboard or the pad (or before any input): the first row is the
        // pointer's, so a confirm at once chooses the first entry.
        if (pointer->mouseMode && (!p || p->LastUsedDevice() != InputDeviceLayout::Mouse))
            pointer->mouseMode = false;
    }
    opened_ = true;
    // A D-pad press takes the pointer from the mouse and steps on from where it pointed. The
    // cursor may have seen the press first and left mouse mode already this frame.
    if (pointer && (pointer->mouseMode || mouseDrove_) &&
        (downNow || upNow || rightNow || leftNow)) {
        // The nearest row becomes the starting point and the press is still handled below: with
        // three rows and the mouse nearest row 1, a press down lands on row 2.
        pointer->mouseMode = false;
        SelectNearest(at, pointer->cursorPos);
    }
    // 7. The mouse drives the pointer.
    mouseDrove_ = pointer && pointer->mouseMode;
    if (mouseDrove_) {
        ShowPointer();
        ShowFake(false);
        return;
    }
    // 8-9. The pointer's own sprite hides while the selector drives it.
    if (hideCursor) {
        HidePointer();
        ShowFake(true);
    }
    if (fakeCursor) {
        // Until this real-time wait drops below 0 no step is taken and the pointer isn't placed;
        // presses in that time are not stored up.
        fakeCursorInitalHideTime -= engine::Time::unscaledDeltaTime;
        if (!(fakeCursorInitalHideTime < 0)) {
            ShowFake(false);
            return;
        }
    }
    // 10-16. Steps, and the repeat of up and down.
    GetStickData();
    // Delay before the first repeat: with a `nextTime` of 0.1 and a multiplier of 4, a held
    // direction steps at once, again after about 0.4 seconds and then about every 0.1.
    const float first = nextTime * initalMultiplier;
    if (downNow || GetStickJustPressed("down")) {
        Down();
        nextTimer = first;
    }
    if (upNow || GetStickJustPressed("up")) {
        Up();
        nextTimer = first;
    }
    if (rightNow || GetStickJustPressed("right")) {
        if (!selectorLocsCol2.empty()) ChangeCol(1);
        nextTimer = first;
    }
    if (leftNow || GetStickJustPressed("left")) {
        if (!selectorLocsCol2.empty()) ChangeCol(0);
        nextTimer = first;
    }
    const float dt = engine::Time::unscaledDeltaTime;
    // D-pad and sticks share one timer. On the frame of the press it has just been set to `first`,
    // so as long as that is longer than the frame there is no second step.
    if (held(p ? &p->DpadDown : nullptr) || GetStickHeld("down")) {
        nextTimer -= dt;
        if (nextTimer < 0) {
            Down();
            nextTimer = nextTime;
        }
    }
    if (held(p ? &p->DpadUp : nullptr) || GetStickHeld("up")) {
        nextTimer -= dt;
        if (nextTimer < 0) {
            Up();
            nextTimer = nextTime;
        }
    }
    // Copied only after the steps have been read; done earlier, a new push would look like a held
    // one and be lost.
    stick.CopyToLast();
    // 18. Put the pointer (and the fake one) on the row.
    const Vector2 target = at + GetCurrentLoc();
    if (pointer) pointer->SetMenuCursorPos(target);
    if (fakeCursor) fakeCursor->transform().SetPosition({target.x, target.y, 0});
}
