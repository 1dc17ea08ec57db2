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
    r.Register<I>("InputManager")
        .Field("allowTouch", &I::allowTouch)
        .Field("enableMotionControls", &I::enableMotionControls)
        .Field("motionControlsActive", &I::motionControlsActive)
        .Field("cursorMotionPos", &I::cursorMotionPos)
        .Field("motionScaleX", &I::motionScaleX)
        .Field("motionScaleY", &I::motionScaleY)
        .Field("testCursor", &I::testCursor)
        .Field("buildTestCursor", &I::buildTestCursor)
        .Field("minTouchdiff", &I::minTouchdiff)
        .Field("touchCooldown", &I::touchCooldown)
        .Field("touchCooldownWait", &I::touchCooldownWait)
        .Field("sensorThreshold", &I::sensorThreshold)
        .Field("thresholdForRotationNormalization", &I::thresholdForRotationNormalization)
        .Field("sensorMultiple", &I::sensorMultiple)
        .Field("previousSensorData", &I::previousSensorData)
        .Op("SetSwitchAimZeroPoint", &I::SetSwitchAimZeroPoint)
        .Op("TouchCursor", &I::TouchCursor);

    using A = ControllerApplet;
    r.Register<A>("ControllerApplet")
        .Field("openSound", &A::openSound)
        .Field("deviceNum", &A::deviceNum)
        .Field("currentDeviceName", &A::currentDeviceName)
        .Field("newDeviceName", &A::newDeviceName)
        .Op("Initilize", &A::Initilize)
        .Op("CallControllerApplet", &A::CallControllerApplet);
    r.Register<RecenterMotionControls>("RecenterMotionControls");
    r.Register<PlayerLevelGhostData>("PlayerLevelGhostData")
        .Field("loc", &PlayerLevelGhostData::loc);
}

void RegisterCheats(engine::TypeRegistry& r) {
    using C = Cheats;
    r.Register<C>("Cheats")
        .Field("fastRun", &C::fastRun)
        .Field("longJump", &C::longJump)
        .Field("highJump", &C::highJump)
        .Field("invincible", &C::invincible)
        .Field("god", &C::god)
        .Field("infiniteBlocks", &C::infiniteBlocks)
        .Field("doubleSlow", &C::doubleSlow)
        .Field("unlockAll", &C::unlockAll)
        .Field("smallFuzzle", &C::smallFuzzle)
        .Field("bigFuzzle", &C::bigFuzzle)
        .Field("debugMode", &C::debugMode)
        .Field("allCarrots", &C::allCarrots);

    using L = CheatListener;
    r.Register<L>("CheatListener")
        .Field("cheatAccepted", &L::cheatAccepted)
        .Field("cheatString", &L::cheatString)
        .Field("resetTimer", &L::resetTimer)
        .Field("resetTime", &L::resetTime)
        .Field("platform", &L::platform)
        .Op("AddKey", &L::AddKey)
        .Op("ResetString", &L::ResetString)
        .Op("GetDevice", &L::GetDevice);
}

void RegisterTouch(engine::TypeRegistry& r) {
    using M = MultiTouchManager;
    r.Register<M>("MultiTouchManager")
        .Field("primeFinger", &M::primeFinger)
        .Field("blockTouchId", &M::blockTouchId)
        .Field("debug", &M::debug)
        .Field("deubgSprite", &M::deubgSprite)
        .Field("fingerAnimations", &M::fingerAnimations)
        .Field("fingerUpParticle", &M::fingerUpParticle)
        .Field("fingerDownParticle", &M::fingerDownParticle)
        .Op("SetTouchUsed", &M::SetTouchUsed);
    r.Register<NoTouchFeedback>("NoTouchFeedback");

    using B = TouchButton;
    r.Register<B>("TouchButton")
        .Field("up", &B::up)
        .Field("down", &B::down)
        .Field("mouseDownPxMove", &B::mouseDownPxMove)
        .Field("allowSlideOffButton", &B::allowSlideOffButton)
        .Field("inBounds", &B::inBounds)
        .Field("pressed", &B::pressed)
        .Field("justPressed", &B::justPressed)
        .Field("justReleased", &B::justReleased)
        .Field("dissablePress", &B::dissablePress)
        .Field("boundsSetManually", &B::boundsSetManually)
        .Field("expandBounds", &B::expandBounds)
        .Field("offsetBounds", &B::offsetBounds)
        .Field("fingerID", &B::fingerID)
        .Field("hideIfNotTouchMode", &B::hideIfNotTouchMode)
        .Field("hidden", &B::hidden)
        .Field("usesFinger", &B::usesFinger)
        .Op("MoveButtonContents", &B::MoveButtonContents)
        .Op("SetPositionViaScreenResolution", &B::SetPositionViaScreenResolution);

    r.Register<TouchArrowButton, B>("TouchArrowButton")
        .Field("brokenButton", &TouchArrowButton::brokenButton)
        .Field("originalLoc", &TouchArrowButton::originalLoc)
        .Field("snesPos", &TouchArrowButton::snesPos);
    r.Register<TouchInventoryItem, B>("TouchInventoryItem");

    using S = TouchSettingsButton;
    r.Register<S, B>("TouchSettingsButton")
        .Field("changePosition", &S::changePosition)
        .Field("worldMap", &S::worldMap)
        .Field("position", &S::position)
        .Field("mapPosition", &S::mapPosition)
        .Field("originalLoc", &S::originalLoc)
        .Field("snesPos", &S::snesPos);

    using T = TouchTimeButton;
    r.Register<T, B>("TouchTimeButton")
        .Field("repairParticle", &T::repairParticle)
        .Field("breakParticle", &T::breakParticle)
        .Field("broken", &T::broken)
        .Field("brokenButton", &T::brokenButton)
        .Field("position", &T::position)
        .Field("originalLoc", &T::originalLoc)
        .Field("snesPos", &T::snesPos);

    using R = SpeedrunButton;
    r.Register<R, B>("SpeedrunButton")
        .Field("position", &R::position)
        .Field("originalLoc", &R::originalLoc)
        .Field("snesPos", &R::snesPos)
        .Op("Hide", &R::Hide)
        .Op("Show", &R::Show);

    r.Register<WhistleIcon>("WhistleIcon")
        .Field("enabledSprite", &WhistleIcon::enabledSprite)
        .Field("offSprite", &WhistleIcon::offSprite);
    r.Register<TouchControlls>("TouchControlls");
}

}  // namespace

void RegisterCoreInputTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterInput(r);
    RegisterCheats(r);
    RegisterTouch(r);
}
