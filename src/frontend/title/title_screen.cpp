/*
 * Drives the opening screens: title music, the prompt that waits for a press, the flash and save
 * slots that follow it, and language-dependent art. The central path is the prompt's update, which
 * waits out its delay, accepts one press, holds the slots back, moves itself, starts the flash,
 * places the cursor and then disables itself. The other components run on their own timers or on
 * the game manager's mouse mode. Localised pieces share one path lookup that falls back to
 * English.
 */
#include "frontend/title/title_screen.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_transitions.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/input/pointer_steps.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "core/movers/sin_y.h"
#include "core/save/erase_slot.h"
#include "core/save/save_slot.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Time;
using engine::Vector3;

namespace {

void Shift(engine::Transform& t, Vector3 by) {
    t.SetPosition(t.position() + by);
}

void ShiftLocal(engine::Transform& t, Vector3 by) {
    t.SetLocalPosition(t.localPosition() + by);
}

// The language's resource path, or the English one when the language has none of its own.
std::string LocalizedPath(const std::string& name, bool isTemplate) {
    GameManager* gm = GameManager::Instance.get();
    const std::string language = gm ? gm->language : "English";
    const std::string own = "text/" + language + "/" + name;
    // The clip loader never answers null (a missing file gives an empty clip and an error line),
    // so a clip is looked for as a file.
    const bool found = isTemplate ? engine::Runtime::Current().loader().HasTemplateFile(own)
                                  : engine::Resources::FileExists(own + ".json");
    // The English path is returned without checking that it exists, so callers must cope with a
    // missing resource.
    return found ? own : "text/English/" + name;
}

engine::GameObject* LocalizedTemplate(const std::string& name) {
    std::string error;
    engine::GameObject* source =
        engine::Runtime::Current().loader().Template(LocalizedPath(name, true), error);
    // Callers get null after this error and then create nothing.
    if (!source) engine::Log::Error("no localised object \"" + name + "\": " + error);
    return source;
}

}  // namespace

void TitleScreen::Start() {
    gm = GameManager::Instance;
    if (gm && gm->am && titleMusic) gm->am->PlayBMG(titleMusic, true, 1, true);
}

void WhiteFlash::Awake() {
    sr = GetComponent<engine::SpriteRenderer>();
    if (sr) sr->SetEnabled(false);
    // The configured length is kept here because Update counts flashTime itself down; Flash
    // refills it from this copy.
    totalFlashTime = flashTime;
}

void WhiteFlash::Start() {
    SetSize();
}

void WhiteFlash::SetSize() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->transitions) return;
    const engine::Vector2 res = gm->transitions->fullRes;
    transform().SetLocalScale({res.x, res.y, 0});
}

void WhiteFlash::Flash() {
    if (sr) {
        sr->color = clear;
        sr->SetEnabled(true);
    }
    // Calling this during a flash restarts it at full length. The countdown runs even without a
    // renderer.
    flashing = true;
    flashTime = totalFlashTime;
}

void WhiteFlash::Update() {
    if (!flashing) return;
    flashTime -= unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Clamping to zero makes the colour set below end exactly on clear instead of using a negative
    // ratio.
    if (flashTime < 0) {
        flashTime = 0;
        if (sr) sr->SetEnabled(false);
        flashing = false;
    }
    // The ratio falls from 1 to 0, so the colour goes from white to clear: with 0.25 of 0.5
    // seconds left it is halfway. The test for a positive total avoids dividing by zero.
    if (sr && totalFlashTime > 0) sr->color = engine::Color::Lerp(clear, white, flashTime / totalFlashTime);
}

void ClickToStart::Start() {
    gm = GameManager::Instance;
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

bool ClickToStart::AnyPress() {
    if (im && im->IsTouch(TouchPhase::Began, false)) return true;
    if (playerInputs && (playerInputs->Click.WasPressed() || playerInputs->RightTrigger.WasPressed() ||
                         playerInputs->FaceButton.WasPressed()))
        return true;
    return engine::Input::anyKeyDown();
}

void ClickToStart::Update() {
    if (gm && gm->pause) return;
    // Presses made during the wait are dropped, not stored, and the frame that uses up the wait
    // returns as well.
    if (waitTime > 0) {
        waitTime -= Time::deltaTime;
        return;
    }
    if (!AnyPress()) return;
    // The press that starts the game must not also pick a slot: they wait for its release.
    for (auto& slot : slots)
        if (SaveSlot* s = slot.get()) s->NoInterract();
    if (EraseSlot* e = eraseSlot.get()) e->NoInterract();
    Shift(transform(), {move, 0, 0});
    // In the demo the prompt goes up another 10 units on top of the sideways move, and the erase
    // slot moves down 8.5.
    if (gm && gm->demo) {
        Shift(transform(), {0, 10, 0});
        if (EraseSlot* e = eraseSlot.get()) ShiftLocal(e->transform(), {0, -8.5f, 0});
    }
    if (gm && gm->am && click) gm->am->Play(click, 1, 0, 0, 1, false, -1, false);
    if (WhiteFlash* f = whiteFlash.get()) f->Flash();
    PointAtFirstSlot();
    // Makes the start happen once. If Update kept running, each later press would shift the prompt
    // and flash again.
    SetEnabled(false);
}

// Slots brought in by a key or a pad button start on the first one in view, as a menu starts
// on its first entry; the mouse keeps its pointer.
void ClickToStart::PointAtFirstSlot() {
    GameCursor* cursor = GameCursor::Instance.get();
    if (!cursor || !playerInputs || (gm && gm->touchMode)) return;
    if (playerInputs->LastUsedDevice() == InputDeviceLayout::Mouse) return;
    std::vector<engine::Vector2> points;
    // Slots that are not ready are left out, so an index into points is not an index into slots.
    for (auto& slot : slots)
        if (SaveSlot* s = slot.get(); s && s->PointerTargetReady())
            points.push_back(s->PointerTargetPoint());
    const int first = pointer_steps::Step(points, -1, {});
    // A negative answer means no point was picked and must not reach the subscript below.
    if (first < 0) return;
    cursor->mouseMode = false;
    cursor->SetMenuCursorPos(points[static_cast<size_t>(first)]);
}

void RemoveClickToStart::Start() {
    gm = GameManager::Instance;
    // The object begins 5 units below its placed position; Update raises it when the mode fits.
    Hide();
}

void RemoveClickToStart::Update() {
    const bool mouse = gm && gm->mouseMode;
    // Normally the object belongs to mouse mode; with inverse set it belongs to the other modes.
    // No manager counts as not mouse mode.
    const bool fits = inverse ? !mouse : mouse;
    if (!hidden && !fits) Hide();
    if (hidden && fits) Show();
}

// Hide and Show shift without looking at the flag, so they must alternate: two calls to Hide would
// lower the object by 10, and one Show would not undo that.
void RemoveClickToStart::Hide() {
    hidden = true;
    ShiftLocal(transform(), {0, -5, 0});
}

void RemoveClickToStart::Show() {
    hidden = false;
    ShiftLocal(transform(), {0, 5, 0});
}

void BlinkingText::Start() {
    // This first call is not held back by preAppearTime, so with a timer of 0 the text makes one
    // move straight away and then waits.
    Blink();
}

void BlinkingText::Update() {
    if (preAppearTime > 0) {
        preAppearTime -= Time::deltaTime;
        return;
    }
    Blink();
}

void BlinkingText::Blink() {
    timer -= Time::deltaTime;
    if (timer > 0) return;
    // Adding instead of assigning keeps the overshoot: a timer at -0.02 plus 0.5 gives 0.48, so
    // the rhythm does not drift. The time is chosen by the direction of the move being made now,
    // before dir flips.
    timer += dir < 0 ? timeA : timeB;
    Shift(transform(), {0, dir * dist, 0});
    dir = -dir;
}

float FuzzleJumpEntrance::EaseOutBack(float x) {
    const float t = x - 1;
    // Gives 0 at x = 0 and 1 at x = 1, rising to about 1.1 on the way, which carries the jump past
    // its goal before it settles.
    return 1 + 2.70158f * t * t * t + 1.70158f * t * t;
}

float FuzzleJumpEntrance::EaseInOutBack(float x) {
    // The two halves meet at 0.5 when x is 0.5, so there is no jump where the formula changes.
    if (x < 0.5f) return (2 * x) * (2 * x) * (7.189819f * x - 2.5949094f) / 2;
    const float t = 2 * x - 2;
    return (t * t * (3.5949094f * t + 2.5949094f) + 2) / 2;
}

float FuzzleJumpEntrance::EaseInOutBack2(float x) {
    return 1 + 8 * x - 15 * x * x + 10 * x * x * x - 2 * x * x * x * x;
}

void FuzzleJumpEntrance::Awake() {
    // Placed here as well as in Start, so the object is already at its starting point before Start
    // runs.
    transform().SetLocalPosition(startPos);
}

void FuzzleJumpEntrance::Start() {
    transform().SetLocalPosition(startPos);
    sinY = GetComponent<SinY>();
}

void FuzzleJumpEntrance::Update() {
    if (initalDelay > 0) {
        initalDelay -= Time::unscaledDeltaTime;
        return;
    }
    time += Time::unscaledDeltaTime;
    // Clamping makes the last step use a progress of exactly 1, so the object lands on endPos
    // however long the frame was.
    if (time > totalTime) {
        time = totalTime;
        done = true;
    }
    // A total time of zero or less goes straight to the end.
    const float p = totalTime > 0 ? time / totalTime : 1;
    // Only the height overshoots: a rise from 0 to 10 peaks near 11, while x eases in without
    // going past its goal.
    const float y = startPos.y + (endPos.y - startPos.y) * EaseOutBack(p);
    const float x = startPos.x + (endPos.x - startPos.x) * Math::OutCubic(p);
    transform().SetLocalPosition({x, y, 0});
    if (!done) return;
    // The SinY component is switched on only after landing, and this one then stops updating.
    if (SinY* s = sinY.get()) s->SetEnabled(true);
    SetEnabled(false);
}

void WaysToPlayScreen::Start() {
    gm = GameManager::Instance;
    cursor = GameCursor::Instance;
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void WaysToPlayScreen::Update() {
    noInterractTimer -= Time::deltaTime;
    // The transitioning flag keeps a second press from loading the scene again while the first
    // load is under way.
    if (noInterractTimer > 0 || transitioning) return;
    const bool press = (im && im->IsTouch(TouchPhase::Began, false)) ||
                       (playerInputs && (playerInputs->Click.WasPressed() ||
                                         playerInputs->RightTrigger.WasPressed() ||
                                         playerInputs->AButton.WasPressed()));
    if (press) GoToScene();
}

void WaysToPlayScreen::GoToScene() {
    transitioning = true;
    if (gm) gm->LoadSceneNoEffects(titleScene, true);
    // This is recorded even when there is no manager to load the scene.
    engine::Preferences::SetInt("languageSelect", 1);
}

void GetLocalizedAnimation::LoadLocalizedGetReady() {
    const std::string path = LocalizedPath(LocalizedAnimName, false);
    engine::Log::Info(path + " !!!");
    if (!anim) anim = GetComponent<engine::Animator>();
    // Needed even after the path lookup, since its English fallback may not exist either.
    if (!engine::Resources::FileExists(path + ".json")) {
        engine::Log::Error("no localised animation \"" + path + "\"");
        return;
    }
    auto clip = engine::Resources::Load<engine::AnimationClip>(path);
    if (engine::Animator* a = anim.get()) a->Play(clip, 1);
}

void GetLocalizedLogo::LoadLocalizedLogo() {
    if (engine::GameObject* source = LocalizedTemplate("logo")) {
        engine::GameObject* logo = engine::Instantiate(*source, &transform(), false);
        (void)logo;
    }
}

void GetLocalizedObject::LoadLocalizedGetReady() {
    if (engine::GameObject* source = LocalizedTemplate(LocalizedObjName)) {
        engine::GameObject* made = engine::Instantiate(*source, &transform(), false);
        // Drops the template's own offset so the object sits on its parent; the logo above keeps
        // the position it is created with.
        made->transform().SetLocalPosition({0, 0, 0});
    }
}
