/*
 * Describes the input manager, the cheats and the touch controls to the engine's type registry.
 * RegisterCoreInputTypes is the entry point: it gets the shared registry and passes it by
 * reference to three helpers. Each helper registers types under string names and chains their
 * fields and operations onto the entry just made. The lists are kept by hand, so a field or method
 * added to one of these classes is not described until it gets a line here.
 */
#include "core/input/register_core_input_types.h"

#include "core/input/cheat_listener.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/input/input_platform_stubs.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/speedrun_button.h"
#include "core/touch/touch_arrow_button.h"
#include "core/touch/touch_controlls.h"
#include "core/touch/touch_inventory_item.h"
#include "core/touch/touch_settings_button.h"
#include "core/touch/touch_time_button.h"
#include "core/touch/whistle_icon.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"

namespace {

void RegisterInput(engine::TypeRegistry& r) {
    using I = InputManager;
    // An operation pairs a string with a member pointer. Renaming the method stops this from
    // compiling, but the string has to be changed separately, and whatever looks the operation up
    // by name depends on that string.
    r.Register<I>("InputManager")
        .FZ_FIELD(I, allowTouch)
        .FZ_FIELD(I, enableMotionControls)
        .FZ_FIELD(I, motionControlsActive)
        .FZ_FIELD(I, cursorMotionPos)
        .FZ_FIELD(I, motionScaleX)
        .FZ_FIELD(I, motionScaleY)
        .FZ_FIELD(I, testCursor)
        .FZ_FIELD(I, buildTestCursor)
        .FZ_FIELD(I, minTouchdiff)
        .FZ_FIELD(I, touchCooldown)
        .FZ_FIELD(I, touchCooldownWait)
        .FZ_FIELD(I, sensorThreshold)
        .FZ_FIELD(I, thresholdForRotationNormalization)
        .FZ_FIELD(I, sensorMultiple)
        .FZ_FIELD(I, previousSensorData)
        .Op("SetSwitchAimZeroPoint", &I::SetSwitchAimZeroPoint)
        .Op("TouchCursor", &I::TouchCursor);

    using A = ControllerApplet;
    // The strings follow the spelling of the methods, "Initilize" included. Both methods have
    // empty bodies, so calling these operations has no effect.
    r.Register<A>("ControllerApplet")
        .FZ_FIELD(A, openSound)
        .FZ_FIELD(A, deviceNum)
        .FZ_FIELD(A, currentDeviceName)
        .FZ_FIELD(A, newDeviceName)
        .Op("Initilize", &A::Initilize)
        .Op("CallControllerApplet", &A::CallControllerApplet);
    // The class declares no fields of its own, only Start(), so the name is the whole entry.
    r.Register<RecenterMotionControls>("RecenterMotionControls");
    r.Register<PlayerLevelGhostData>("PlayerLevelGhostData")
        .FZ_FIELD(PlayerLevelGhostData, loc);
}

void RegisterCheats(engine::TypeRegistry& r) {
    using C = Cheats;
    // Only fields are listed here: the cheats are exposed as plain values, with no operation to
    // switch them.
    r.Register<C>("Cheats")
        .FZ_FIELD(C, fastRun)
        .FZ_FIELD(C, longJump)
        .FZ_FIELD(C, highJump)
        .FZ_FIELD(C, invincible)
        .FZ_FIELD(C, god)
        .FZ_FIELD(C, infiniteBlocks)
        .FZ_FIELD(C, doubleSlow)
        .FZ_FIELD(C, unlockAll)
        .FZ_FIELD(C, smallFuzzle)
        .FZ_FIELD(C, bigFuzzle)
        .FZ_FIELD(C, debugMode)
        .FZ_FIELD(C, allCarrots);

    using L = CheatListener;
    // Besides its fields, the listener exposes three operations that can be called by name: adding
    // a key, resetting the string and getting the device.
    r.Register<L>("CheatListener")
        .FZ_FIELD(L, cheatAccepted)
        .FZ_FIELD(L, cheatString)
        .FZ_FIELD(L, resetTimer)
        .FZ_FIELD(L, resetTime)
        .FZ_FIELD(L, platform)
        .Op("AddKey", &L::AddKey)
        .Op("ResetString", &L::ResetString)
        .Op("GetDevice", &L::GetDevice);
}

// Registers TouchButton ahead of the five types that name it as their base in the second template
// argument. Keep that order when adding another button, so that the base is already known when a
// derived type refers to it.
void RegisterTouch(engine::TypeRegistry& r) {
    using M = MultiTouchManager;
    // The field name deubgSprite is spelled as the member is; correcting it in one place alone
    // would not compile.
    r.Register<M>("MultiTouchManager")
        .FZ_FIELD(M, primeFinger)
        .FZ_FIELD(M, blockTouchId)
        .FZ_FIELD(M, debug)
        .FZ_FIELD(M, deubgSprite)
        .FZ_FIELD(M, fingerAnimations)
        .FZ_FIELD(M, fingerUpParticle)
        .FZ_FIELD(M, fingerDownParticle)
        .Op("SetTouchUsed", &M::SetTouchUsed);
    r.Register<NoTouchFeedback>("NoTouchFeedback");

    using B = TouchButton;
    // These are the fields shared by the buttons below. A derived entry lists just its additions,
    // so a new field common to them belongs here rather than in each of them.
    r.Register<B>("TouchButton")
        .FZ_FIELD(B, up)
        .FZ_FIELD(B, down)
        .FZ_FIELD(B, mouseDownPxMove)
        .FZ_FIELD(B, allowSlideOffButton)
        .FZ_FIELD(B, inBounds)
        .FZ_FIELD(B, pressed)
        .FZ_FIELD(B, justPressed)
        .FZ_FIELD(B, justReleased)
        .FZ_FIELD(B, dissablePress)
        .FZ_FIELD(B, boundsSetManually)
        .FZ_FIELD(B, expandBounds)
        .FZ_FIELD(B, offsetBounds)
        .FZ_FIELD(B, fingerID)
        .FZ_FIELD(B, hideIfNotTouchMode)
        .FZ_FIELD(B, hidden)
        .FZ_FIELD(B, usesFinger)
        .Op("MoveButtonContents", &B::MoveButtonContents)
        .Op("SetPositionViaScreenResolution", &B::SetPositionViaScreenResolution);

    // originalLoc and snesPos recur in several derived buttons because the TouchButton entry does
    // not have them; each entry refers to them through its own class.
    r.Register<TouchArrowButton, B>("TouchArrowButton")
        .FZ_FIELD(TouchArrowButton, brokenButton)
        .FZ_FIELD(TouchArrowButton, originalLoc)
        .FZ_FIELD(TouchArrowButton, snesPos);
    // Adds no fields or operations to the TouchButton entry; it is registered for its name and its
    // base.
    r.Register<TouchInventoryItem, B>("TouchInventoryItem");

    using S = TouchSettingsButton;
    r.Register<S, B>("TouchSettingsButton")
        .FZ_FIELD(S, changePosition)
        .FZ_FIELD(S, worldMap)
        .FZ_FIELD(S, position)
        .FZ_FIELD(S, mapPosition)
        .FZ_FIELD(S, originalLoc)
        .FZ_FIELD(S, snesPos);

    using T = TouchTimeButton;
    r.Register<T, B>("TouchTimeButton")
        .FZ_FIELD(T, repairParticle)
        .FZ_FIELD(T, breakParticle)
        .FZ_FIELD(T, broken)
        .FZ_FIELD(T, brokenButton)
        .FZ_FIELD(T, position)
        .FZ_FIELD(T, originalLoc)
        .FZ_FIELD(T, snesPos);

    using R = SpeedrunButton;
    // Of the derived buttons, this one alone adds operations, Hide and Show, to those listed for
    // TouchButton.
    r.Register<R, B>("SpeedrunButton")
        .FZ_FIELD(R, position)
        .FZ_FIELD(R, originalLoc)
        .FZ_FIELD(R, snesPos)
        .Op("Hide", &R::Hide)
        .Op("Show", &R::Show);

    // WhistleIcon and TouchControlls are registered without TouchButton as a base, so none of the
    // button fields are declared for them.
    r.Register<WhistleIcon>("WhistleIcon")
        .FZ_FIELD(WhistleIcon, enabledSprite)
        .FZ_FIELD(WhistleIcon, offSprite);
    r.Register<TouchControlls>("TouchControlls");
}

}  // namespace

void RegisterCoreInputTypes() {
    static bool done = false;
    if (done) return;
    // Set before the helpers run, so a call made while registration is under way also returns at
    // once instead of registering the types twice.
    done = true;
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterInput(r);
    RegisterCheats(r);
    RegisterTouch(r);
}
