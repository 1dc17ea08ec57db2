#include "core/camera/register_core_camera_types.h"

#include "core/camera/camera_helpers.h"
#include "core/camera/camera_man.h"
#include "core/camera/camera_shake.h"
#include "core/camera/camera_transition.h"
#include "core/camera/game_camera.h"
#include "core/camera/game_camera_zdv.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/camera/screen_helpers.h"
#include "core/camera/screen_size_adjust.h"
#include "core/camera/xbr.h"
#include "core/cursor/cursor_hands.h"
#include "core/cursor/game_cursor.h"
#include "core/cursor/game_cursor_old.h"
#include "core/manager/game_manager.h"
#include "core/movers/stay_on_object_xy_cam.h"
#include "core/save/save_screen_seams.h"
#include "core/touch/touch_control_seams.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

void RegisterCamera(engine::TypeRegistry& r) {
    using C = GameCamera;
    r.Register<C>("GameCamera")
        .Field("cameraTrack", &C::cameraTrack)
        .Field("verticalWalls", &C::verticalWalls)
        .Field("horizontalWalls", &C::horizontalWalls)
        .Field("ignoreWalls", &C::ignoreWalls)
        .Field("lockCamera", &C::lockCamera)
        .Field("lockCameraPos", &C::lockCameraPos)
        .Field("camTrackFrom", &C::camTrackFrom)
        .Field("camTrackTo", &C::camTrackTo)
        .Field("target", &C::target)
        .Field("cameraMovePercent", &C::cameraMovePercent)
        .Field("smoothingTime", &C::smoothingTime)
        .Field("timeSlowFreezeCam", &C::timeSlowFreezeCam)
        .Op("SetSnesMode", &C::SetSnesMode)
        .Op("SetNonShakePos", &C::SetNonShakePos);

    using M = CameraMan;
    r.Register<M>("CameraMan")
        .Field("playerCameraOffset", &M::playerCameraOffset)
        .Field("delayCameraFacingChange", &M::delayCameraFacingChange)
        .Field("verticalStage", &M::verticalStage)
        .Field("mazeStage", &M::mazeStage)
        .Field("lockFacingRight", &M::lockFacingRight)
        .Field("onlyMoveRight", &M::onlyMoveRight)
        .Field("watchPlayer", &M::watchPlayer)
        .Field("mode", &M::mode)
        .Field("areaTransitionTime", &M::areaTransitionTime)
        .Field("focalObject", &M::focalObject)
        .Field("focalPoint", &M::focalPoint)
        .Field("lookBetweenObjects", &M::lookBetweenObjects)
        .Field("lookBetweenPercent", &M::lookBetweenPercent)
        .Op("HoldPosition", &M::HoldPosition)
        .Op("SetChangeFaceTimer", &M::SetChangeFaceTimer)
        .Op("ClearLookBetween", &M::ClearLookBetween);

    using S = CameraShake;
    r.Register<S>("CameraShake")
        .Field("selfPositioning", &S::selfPositioning)
        .Field("relativeSelfPositioning", &S::relativeSelfPositioning)
        .Field("defaultFreq", &S::defaultFreq)
        .Field("pxUnit", &S::pxUnit)
        .Op("StopShaking", &S::StopShaking);

    using T = CameraTransition;
    r.Register<T>("CameraTransition").Field("circle", &T::circle).Field("checker", &T::checker);
    r.Register<ShipCameraSway>("ShipCameraSway").Op("RestartSway", &ShipCameraSway::RestartSway);
    r.Register<MoveCamTrack>("MoveCamTrack").Field("moveTrackBy", &MoveCamTrack::moveTrackBy);
    r.Register<OneCamera>("OneCamera")
        .Field("levelCamObjects", &OneCamera::levelCamObjects)
        .Op("SetupCamera", &OneCamera::SetupCamera)
        .Op("TeardownCamera", &OneCamera::TeardownCamera);
    using O = StayOnObjectXYCam;
    r.Register<O>("StayOnObjectXYCam")
        .Field("attachTo", &O::attachTo)
        .Field("attachToPlayer", &O::attachToPlayer)
        .Field("offset", &O::offset)
        .Field("onlySetX", &O::onlySetX)
        .Field("onlySetY", &O::onlySetY);
}

void RegisterOutput(engine::TypeRegistry& r) {
    using P = PixelPerfectRenderer;
    r.Register<P>("PixelPerfectRenderer")
        .Field("filterMode", &P::filterMode)
        .Field("useCustomScreenSize", &P::useCustomScreenSize)
        .Field("screenSize", &P::screenSize)
        .Field("depth", &P::depth)
        .Field("showSquarePixels", &P::showSquarePixels)
        .Field("manual", &P::manual)
        .Field("debugSwitchMode", &P::debugSwitchMode)
        .Field("screenScale", &P::screenScale)
        .Field("screenOffset", &P::screenOffset)
        .Field("offsetCurve", &P::offsetCurve)
        .Field("globalStretchPercent", &P::globalStretchPercent)
        .Field("transition", &P::transition)
        .Field("pixelSmoothing", &P::pixelSmoothing)
        .Field("pxSmothingScale", &P::pxSmothingScale)
        .Op("MakeBlackBarsForUnstretchedScreen", &P::MakeBlackBarsForUnstretchedScreen)
        .Op("RecacluateAspect", &P::RecacluateAspect)
        .Op("SetRenderCam", &P::SetRenderCam)
        .Op("ResetEffectMaterial", &P::ResetEffectMaterial);

    using A = ScreenSizeAdjust;
    r.Register<A>("ScreenSizeAdjust")
        .Field("text", &A::text)
        .Field("scaleIncrementX", &A::scaleIncrementX)
        .Field("scaleIncrementY", &A::scaleIncrementY)
        .Field("tickSound", &A::tickSound)
        .Field("notchTime", &A::notchTime)
        .Field("firstNotchTime", &A::firstNotchTime)
        .Op("Controls", &A::Controls);

    r.Register<Xbr>("Xbr")
        .Field("v_resolution", &Xbr::v_resolution)
        .Field("scale", &Xbr::scale)
        .Field("texSize", &Xbr::texSize)
        .Field("sh", &Xbr::sh);
    r.Register<LocalScaleViaScreenRes>("LocalScaleViaScreenRes")
        .Op("SetLocalScaleViaScreenResolution",
            &LocalScaleViaScreenRes::SetLocalScaleViaScreenResolution);
    r.Register<SwitchBorderTransition>("SwitchBorderTransition")
        .Field("fullsize", &SwitchBorderTransition::fullsize);
    r.Register<SwitchChangeScreenSizeOK>("SwitchChangeScreenSizeOK");
}

void RegisterCursor(engine::TypeRegistry& r) {
    using G = GameCursor;
    r.Register<G>("GameCursor")
        .Field("cantPlaceObj", &G::cantPlaceObj)
        .Field("lockInPlace", &G::lockInPlace)
        .Field("dpadMode", &G::dpadMode)
        .Field("touchMode", &G::touchMode)
        .Field("debugForceTouchMode", &G::debugForceTouchMode)
        .Field("disableMouseOnSwitch", &G::disableMouseOnSwitch)
        .Field("allowDpad", &G::allowDpad)
        .Field("snapDpad", &G::snapDpad)
        .Field("mouseMode", &G::mouseMode)
        .Field("cursorSpeed", &G::cursorSpeed)
        .Field("motionJoyCompatable", &G::motionJoyCompatable)
        .Field("nextTimeMax", &G::nextTimeMax)
        .Field("nextTimeMin", &G::nextTimeMin)
        .Field("initalMultiplier", &G::initalMultiplier)
        .Op("HideCursor", &G::HideCursor)
        .Op("ShowCursor", &G::ShowCursor)
        .Op("DeactivateCursor", &G::DeactivateCursor)
        .Op("ActivateCursor", &G::ActivateCursor)
        .Op("SetCursorHand", &G::SetCursorHand)
        .Op("MultiTouchPosition", &G::MultiTouchPosition);

    using H = CursorHands;
    r.Register<H>("CursorHands")
        .Field("normal", &H::normal)
        .Field("normalInactive", &H::normalInactive)
        .Field("button", &H::button)
        .Field("openHand", &H::openHand)
        .Field("grabHand", &H::grabHand)
        .Field("swap", &H::swap)
        .Field("type", &H::type)
        .OpRaw("SetCursor", engine::OpArgKind::String, [](H& h, const engine::OpArg& a) {
            const std::string* s = std::get_if<std::string>(&a);
            h.SetCursor(s ? *s : "normal");
        });
}

void PlugSeams() {
    SaveScreenSeams::setSnesMode = [] {
        if (GameManager* gm = GameManager::Instance.get())
            if (GameCamera* cam = gm->cam.get()) cam->SetSnesMode();
    };
    SaveScreenSeams::setScreenScale = [](engine::Vector2 scale) {
        if (PixelPerfectRenderer* ppr = PixelPerfectRenderer::Main()) ppr->screenScale = scale;
    };
    TouchControlSeams::cursorEnabled = [] {
        GameCursor* c = GameCursor::Instance.get();
        return c && c->enabled();
    };
    TouchControlSeams::cursorPosition = [] {
        GameCursor* c = GameCursor::Instance.get();
        return c ? c->cursorPos : engine::Vector2{};
    };
}

void RegisterFocusCamera(engine::TypeRegistry& r) {
    using Z = GameCameraZDV;
    r.Register<Z>("GameCameraZDV")
        .Field("lookAt", &Z::lookAt)
        .Field("target", &Z::target)
        .Field("verticalOffset", &Z::verticalOffset)
        .Field("lookAheadDstY", &Z::lookAheadDstY)
        .Field("movingBackYLook", &Z::movingBackYLook)
        .Field("lookSmoothTimeY", &Z::lookSmoothTimeY)
        .Field("focusAreaSize", &Z::focusAreaSize)
        .Field("horizontalTracks", &Z::horizontalTracks)
        .Field("verticalTracks", &Z::verticalTracks)
        .Field("horizontalWalls", &Z::horizontalWalls)
        .Field("verticalWalls", &Z::verticalWalls)
        .Field("ignoreTracks", &Z::ignoreTracks)
        .Field("ignoreWalls", &Z::ignoreWalls)
        .Field("ignoreTempWalls", &Z::ignoreTempWalls)
        .Field("leaveTrackTime", &Z::leaveTrackTime)
        .Field("lookAtSpeed", &Z::lookAtSpeed)
        .Op("RecalculateCameraAfterStretch", &Z::RecalculateCameraAfterStretch);

    using O = GameCursorOld;
    r.Register<O>("GameCursorOld")
        .Field("boundsBuffer", &O::boundsBuffer)
        .Field("cursorSpeed", &O::cursorSpeed)
        .Field("initialPause", &O::initialPause)
        .Field("screenStrechVal", &O::screenStrechVal)
        .Field("mouseOffset", &O::mouseOffset)
        .Field("adjustedY", &O::adjustedY)
        .Field("alwaysLockInWorldSpace", &O::alwaysLockInWorldSpace)
        .Field("nextTime", &O::nextTime)
        .Field("initalMultiplier", &O::initalMultiplier)
        .Op("HideCursor", &O::HideCursor)
        .Op("ShowCursor", &O::ShowCursor);
}

}  // namespace

void RegisterCoreCameraTypes() {
    engine::RegisterRenderTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterCamera(r);
    RegisterOutput(r);
    RegisterCursor(r);
    RegisterFocusCamera(r);
    PlugSeams();
}
