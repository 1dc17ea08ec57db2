/*
 * Fills the type registry with the camera, output, cursor and focus-camera components, then
 * connects outside callers to them. Each registration names a type with a string and chains on the
 * fields and methods the registry can reach in it. The types are grouped into one function per
 * area, and RegisterCoreCameraTypes runs these in turn on the shared registry. The seams are plain
 * callables with no captures: they look up the live camera, renderer or cursor at the moment of
 * each call, so they can be plugged in before any of those objects exists.
 */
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

// Registers the game camera together with the components that steer, shake or follow it. The short
// aliases are local to each function, so the same letter can stand for another type further down:
// O is StayOnObjectXYCam here and GameCursorOld in RegisterFocusCamera.
void RegisterCamera(engine::TypeRegistry& r) {
    using C = GameCamera;
    // The string given to Op and the method pointer beside it are independent. Renaming the C++
    // method leaves the registered name as it was, and changing the string changes the name that
    // users of the registry must give.
    r.Register<C>("GameCamera")
        .FZ_FIELD(C, cameraTrack)
        .FZ_FIELD(C, verticalWalls)
        .FZ_FIELD(C, horizontalWalls)
        .FZ_FIELD(C, ignoreWalls)
        .FZ_FIELD(C, lockCamera)
        .FZ_FIELD(C, lockCameraPos)
        .FZ_FIELD(C, camTrackFrom)
        .FZ_FIELD(C, camTrackTo)
        .FZ_FIELD(C, target)
        .FZ_FIELD(C, cameraMovePercent)
        .FZ_FIELD(C, smoothingTime)
        .FZ_FIELD(C, timeSlowFreezeCam)
        .Op("SetSnesMode", &C::SetSnesMode)
        .Op("SetNonShakePos", &C::SetNonShakePos);

    using M = CameraMan;
    // The ops let registry users drive the rig by name, while the listed fields hold its set-up
    // and its current focus, such as focalObject and lookBetweenPercent.
    r.Register<M>("CameraMan")
        .FZ_FIELD(M, playerCameraOffset)
        .FZ_FIELD(M, delayCameraFacingChange)
        .FZ_FIELD(M, verticalStage)
        .FZ_FIELD(M, mazeStage)
        .FZ_FIELD(M, lockFacingRight)
        .FZ_FIELD(M, onlyMoveRight)
        .FZ_FIELD(M, watchPlayer)
        .FZ_FIELD(M, mode)
        .FZ_FIELD(M, areaTransitionTime)
        .FZ_FIELD(M, focalObject)
        .FZ_FIELD(M, focalPoint)
        .FZ_FIELD(M, lookBetweenObjects)
        .FZ_FIELD(M, lookBetweenPercent)
        .Op("HoldPosition", &M::HoldPosition)
        .Op("SetChangeFaceTimer", &M::SetChangeFaceTimer)
        .Op("ClearLookBetween", &M::ClearLookBetween);

    using S = CameraShake;
    // StopShaking is the one shake control offered by name; the fields listed before it are
    // settings.
    r.Register<S>("CameraShake")
        .FZ_FIELD(S, selfPositioning)
        .FZ_FIELD(S, relativeSelfPositioning)
        .FZ_FIELD(S, defaultFreq)
        .FZ_FIELD(S, pxUnit)
        .Op("StopShaking", &S::StopShaking);

    using T = CameraTransition;
    r.Register<T>("CameraTransition").FZ_FIELD(T, circle).FZ_FIELD(T, checker);
    r.Register<ShipCameraSway>("ShipCameraSway").Op("RestartSway", &ShipCameraSway::RestartSway);
    r.Register<MoveCamTrack>("MoveCamTrack").FZ_FIELD(MoveCamTrack, moveTrackBy);
    // SetupCamera and TeardownCamera are registered as a pair, so whoever sets the camera up
    // through the registry can also undo it there.
    r.Register<OneCamera>("OneCamera")
        .FZ_FIELD(OneCamera, levelCamObjects)
        .Op("SetupCamera", &OneCamera::SetupCamera)
        .Op("TeardownCamera", &OneCamera::TeardownCamera);
    using O = StayOnObjectXYCam;
    r.Register<O>("StayOnObjectXYCam")
        .FZ_FIELD(O, attachTo)
        .FZ_FIELD(O, attachToPlayer)
        .FZ_FIELD(O, offset)
        .FZ_FIELD(O, onlySetX)
        .FZ_FIELD(O, onlySetY);
}

// Registers the pixel-perfect output, the screen-scale control and the small components around the
// picture.
void RegisterOutput(engine::TypeRegistry& r) {
    using P = PixelPerfectRenderer;
    // Only set-up values are listed. What the renderer builds or finds while running, such as src,
    // dest, renderCamera and smoothMaterial, stays out, and so does SetEffectMaterial, which needs
    // a material and a flag as arguments. screenScale is listed but is also written at run time,
    // by ScreenSizeAdjust every frame and by the save-screen seam below, so a value set here lasts
    // only until one of them writes.
    r.Register<P>("PixelPerfectRenderer")
        .FZ_FIELD(P, filterMode)
        .FZ_FIELD(P, useCustomScreenSize)
        .FZ_FIELD(P, screenSize)
        .FZ_FIELD(P, depth)
        .FZ_FIELD(P, showSquarePixels)
        .FZ_FIELD(P, manual)
        .FZ_FIELD(P, debugSwitchMode)
        .FZ_FIELD(P, screenScale)
        .FZ_FIELD(P, screenOffset)
        .FZ_FIELD(P, offsetCurve)
        .FZ_FIELD(P, globalStretchPercent)
        .FZ_FIELD(P, transition)
        .FZ_FIELD(P, pixelSmoothing)
        .FZ_FIELD(P, pxSmothingScale)
        .Op("MakeBlackBarsForUnstretchedScreen", &P::MakeBlackBarsForUnstretchedScreen)
        .Op("RecacluateAspect", &P::RecacluateAspect)
        .Op("SetRenderCam", &P::SetRenderCam)
        .Op("ResetEffectMaterial", &P::ResetEffectMaterial);

    using A = ScreenSizeAdjust;
    // The scale itself is not listed, because Start takes it from the game manager. firstNotchTime
    // is the wait before a held direction starts to repeat and notchTime the wait between repeats.
    r.Register<A>("ScreenSizeAdjust")
        .FZ_FIELD(A, text)
        .FZ_FIELD(A, scaleIncrementX)
        .FZ_FIELD(A, scaleIncrementY)
        .FZ_FIELD(A, tickSound)
        .FZ_FIELD(A, notchTime)
        .FZ_FIELD(A, firstNotchTime)
        .Op("Controls", &A::Controls);

    r.Register<Xbr>("Xbr")
        .FZ_FIELD(Xbr, v_resolution)
        .FZ_FIELD(Xbr, scale)
        .FZ_FIELD(Xbr, texSize)
        .FZ_FIELD(Xbr, sh);
    // The op multiplies the scale the object has at that moment, and Start already applies it
    // once, so invoking it again enlarges the object a second time.
    r.Register<LocalScaleViaScreenRes>("LocalScaleViaScreenRes")
        .Op("SetLocalScaleViaScreenResolution",
            &LocalScaleViaScreenRes::SetLocalScaleViaScreenResolution);
    // fullsize is the state that Update compares against as well as a setting. Starting it at
    // false makes the first Update outside a transition set the scale to 1, docked or not.
    r.Register<SwitchBorderTransition>("SwitchBorderTransition")
        .FZ_FIELD(SwitchBorderTransition, fullsize);
    // There is nothing to set or invoke: the component works through its Awake and OnDisable
    // alone.
    r.Register<SwitchChangeScreenSizeOK>("SwitchChangeScreenSizeOK");
}

// Registers the pointer cursor and the set of hand pictures it can show.
void RegisterCursor(engine::TypeRegistry& r) {
    using G = GameCursor;
    // allowDpad is a starting value that can change during play: ScreenSizeAdjust turns it off
    // while it needs the d-pad and turns it back on afterwards.
    r.Register<G>("GameCursor")
        .FZ_FIELD(G, cantPlaceObj)
        .FZ_FIELD(G, lockInPlace)
        .FZ_FIELD(G, dpadMode)
        .FZ_FIELD(G, touchMode)
        .FZ_FIELD(G, debugForceTouchMode)
        .FZ_FIELD(G, disableMouseOnSwitch)
        .FZ_FIELD(G, allowDpad)
        .FZ_FIELD(G, snapDpad)
        .FZ_FIELD(G, mouseMode)
        .FZ_FIELD(G, cursorSpeed)
        .FZ_FIELD(G, motionJoyCompatable)
        .FZ_FIELD(G, nextTimeMax)
        .FZ_FIELD(G, nextTimeMin)
        .FZ_FIELD(G, initalMultiplier)
        .Op("HideCursor", &G::HideCursor)
        .Op("ShowCursor", &G::ShowCursor)
        .Op("DeactivateCursor", &G::DeactivateCursor)
        .Op("ActivateCursor", &G::ActivateCursor)
        .Op("SetCursorHand", &G::SetCursorHand)
        .Op("MultiTouchPosition", &G::MultiTouchPosition);

    using H = CursorHands;
    // SetCursor goes through OpRaw because its argument arrives as a variant and has to be
    // unpacked before the call.
    r.Register<H>("CursorHands")
        .FZ_FIELD(H, normal)
        .FZ_FIELD(H, normalInactive)
        .FZ_FIELD(H, button)
        .FZ_FIELD(H, openHand)
        .FZ_FIELD(H, grabHand)
        .FZ_FIELD(H, swap)
        .FZ_FIELD(H, type)
        .OpRaw("SetCursor", engine::OpArgKind::String, [](H& h, const engine::OpArg& a) {
            // get_if gives null when the argument holds something other than a string; the hand
            // then falls back to "normal" instead of the call failing.
            const std::string* s = std::get_if<std::string>(&a);
            h.SetCursor(s ? *s : "normal");
        });
}

// Assigns the callables that the save-slot screen and the touch controls use, so those two need
// not know the camera or cursor classes. Plugging again just replaces each one with an identical
// callable.
void PlugSeams() {
    SaveScreenSeams::setSnesMode = [] {
        // Either the manager or its camera may be absent, and the request is then dropped without
        // being kept for later.
        if (GameManager* gm = GameManager::Instance.get())
            if (GameCamera* cam = gm->cam.get()) cam->SetSnesMode();
    };
    // Writes to the main camera's renderer only. GameManager's own screenScale is left alone,
    // unlike in ScreenSizeAdjust, which writes both.
    SaveScreenSeams::setScreenScale = [](engine::Vector2 scale) {
        if (PixelPerfectRenderer* ppr = PixelPerfectRenderer::Main()) ppr->screenScale = scale;
    };
    TouchControlSeams::cursorEnabled = [] {
        GameCursor* c = GameCursor::Instance.get();
        // A missing cursor counts as a disabled one.
        return c && c->enabled();
    };
    TouchControlSeams::cursorPosition = [] {
        GameCursor* c = GameCursor::Instance.get();
        // Without a cursor the answer is a default vector, so the position alone does not tell
        // whether a cursor exists; cursorEnabled does.
        return c ? c->cursorPos : engine::Vector2{};
    };
}

// Registers the focus-area camera and the older cursor, which have their own fields and ops apart
// from GameCamera and GameCursor.
void RegisterFocusCamera(engine::TypeRegistry& r) {
    using Z = GameCameraZDV;
    r.Register<Z>("GameCameraZDV")
        .FZ_FIELD(Z, lookAt)
        .FZ_FIELD(Z, target)
        .FZ_FIELD(Z, verticalOffset)
        .FZ_FIELD(Z, lookAheadDstY)
        .FZ_FIELD(Z, movingBackYLook)
        .FZ_FIELD(Z, lookSmoothTimeY)
        .FZ_FIELD(Z, focusAreaSize)
        .FZ_FIELD(Z, horizontalTracks)
        .FZ_FIELD(Z, verticalTracks)
        .FZ_FIELD(Z, horizontalWalls)
        .FZ_FIELD(Z, verticalWalls)
        .FZ_FIELD(Z, ignoreTracks)
        .FZ_FIELD(Z, ignoreWalls)
        .FZ_FIELD(Z, ignoreTempWalls)
        .FZ_FIELD(Z, leaveTrackTime)
        .FZ_FIELD(Z, lookAtSpeed)
        .Op("RecalculateCameraAfterStretch", &Z::RecalculateCameraAfterStretch);

    using O = GameCursorOld;
    r.Register<O>("GameCursorOld")
        .FZ_FIELD(O, boundsBuffer)
        .FZ_FIELD(O, cursorSpeed)
        .FZ_FIELD(O, initialPause)
        .FZ_FIELD(O, screenStrechVal)
        .FZ_FIELD(O, mouseOffset)
        .FZ_FIELD(O, adjustedY)
        .FZ_FIELD(O, alwaysLockInWorldSpace)
        .FZ_FIELD(O, nextTime)
        .FZ_FIELD(O, initalMultiplier)
        .Op("HideCursor", &O::HideCursor)
        .Op("ShowCursor", &O::ShowCursor);
}

}  // namespace

// The render types go in first, ahead of the fields here that hold materials and shaders.
void RegisterCoreCameraTypes() {
    engine::RegisterRenderTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterCamera(r);
    RegisterOutput(r);
    RegisterCursor(r);
    RegisterFocusCamera(r);
    PlugSeams();
}
