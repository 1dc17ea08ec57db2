/*
 * Eases the view towards its target, or towards the target's projection on a track, and chooses
 * the picture size for the screen. Each LateUpdate starts from the unshaken position, damps
 * towards the goal, lets the walls correct the step, moves, and changes track segment if an end
 * was passed. Only then is the result saved as nonShakePos and the shake laid over it. The
 * background layers receive the move without the shake.
 */
#include "core/camera/game_camera.h"

#include <cmath>

#include "core/camera/camera_background_layer.h"
#include "core/camera/camera_shake.h"
#include "core/camera/camera_track.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/flow/level_transitions.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/movers/stay_on_object_xy_cam.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/display.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

int GameCamera::WidthForScreen(float width, float height, bool& retro) {
    const float b = width / height;
    const float a = engine::mathf::Round(b * 100.0f) / 100.0f;
    retro = std::fabs(a - 1.33f) < 0.05f;
    if (retro) return 256;
    // The ratio is matched within 0.05 because real screens differ a little: 1920 by 1080 rounds
    // to 1.78 and still gives 340.
    if (std::fabs(a - 1.77f) < 0.05f) return 340;
    if (std::fabs(a - 2.05f) < 0.05f) return 400;
    if (std::fabs(a - 2.16f) < 0.05f) return 426;
    // Other shapes get a width in proportion to their ratio: 1.6 gives about 313.6, rounded to
    // 314.
    const float g = b / 1.1428572f * 256.0f / 1.1428572f;
    return a <= 1.33f ? engine::mathf::CeilToInt(g) : engine::mathf::RoundToInt(g);
}

void GameCamera::Awake() {
    gm = GameManager::Instance.get();
    if (gm) gm->cam = this;
    pixelPerfectRenderer = GetComponent<PixelPerfectRenderer>();
    shake = GetComponent<CameraShake>();
    // The renderer beside it may come later in the object's component order; it must be set up
    // before the resolution is chosen, or its own set-up would overwrite the choice.
    if (PixelPerfectRenderer* ppr = pixelPerfectRenderer.get()) ppr->EnsureCreated();
    // The first MoveCamera puts the camera at nonShakePos, so it has to hold a real place before
    // then.
    nonShakePos = transform().position();
    GameResolution(-1);
}

// The size stored by the level transitions wins over the renderer's, and the constant serves when
// neither exists. GameResolution writes to both, so they agree after it has run.
Vector2 GameCamera::FullRes() const {
    if (gm && gm->transitions) return gm->transitions->fullRes;
    if (pixelPerfectRenderer) return pixelPerfectRenderer->screenSize;
    return {341, 224};
}

void GameCamera::GameResolution(float _screenHeight) {
    const float screenW = static_cast<float>(engine::Display::Width());
    const float screenH = static_cast<float>(engine::Display::Height());
    const float h = _screenHeight == -1 ? screenH : _screenHeight;
    const engine::FullScreenMode mode = engine::Display::FullScreen();
    bool retro = false;
    const int width = WidthForScreen(screenW, screenH, retro);
    // A 4:3 screen shows the retro picture by itself; on any other shape the player's setting
    // asks for it, and keeps it through every new camera a scene brings.
    if (gm) {
        retro = retro || gm->snesMode;
        gm->snesMode = retro;
    }
    LevelTransitions* t = gm ? gm->transitions.get() : nullptr;
    PixelPerfectRenderer* ppr = pixelPerfectRenderer.get();
    if (retro) {
        // The window keeps its shape (4:3 on a 4:3 screen) and the picture stays 4:3 inside it,
        // with black bars where the window is wider or taller.
        const float shape = screenW / screenH;
        engine::Display::SetResolution(static_cast<int>(h * shape), static_cast<int>(h), mode);
        if (t) t->fullRes = t->fullResSquare;
        if (ppr) {
            ppr->screenSize = {256, 224};
            // 256 by 224 is about 1.14 wide to 1 high, so a 4:3 picture needs its shape given
            // separately from its pixel size.
            ppr->pictureAspect = 4.0f / 3.0f;
        }
    } else {
        // Clears the 4:3 shape that an earlier retro choice may have left.
        if (ppr) ppr->pictureAspect = 0;
        const float b = screenW / screenH;
        engine::Display::SetResolution(static_cast<int>(b * screenH), static_cast<int>(screenH),
                                       mode);
        const Vector2 full{static_cast<float>(width), 224};
        if (t) t->fullRes = full;
        if (ppr) ppr->screenSize = full;
    }
    if (ppr) {
        // These calls come last so that they work with the new size and shape.
        ppr->SetRenderCam();
        ppr->RecacluateAspect();
    }
}

void GameCamera::Start() {
    const float pixelUnit = gm ? gm->pixelUnit : 1.0f / 32;
    const Vector2 full = FullRes();
    const Vector3 p = transform().position();
    cameraBounds.center = {p.x, p.y, p.z};
    // Extents are half sizes: 340 pixels at 1/32 unit each give 5.3125, a view 10.625 units wide.
    cameraBounds.extents = {full.x * pixelUnit * 0.5f, full.y * pixelUnit * 0.5f, 0};
    intialPositioning = true;
    if (!target) target = engine::GameObject::Create("dummy target");
}

void GameCamera::LateUpdate() {
    MoveCamera(false);
    // Must follow MoveCamera, which has just saved the unshaken place; the next MoveCamera returns
    // to it, so the offsets do not add up.
    if (CameraShake* s = shake.get()) s->UpdateCameraShake(transform().position(), false);
    for (const engine::Ref<engine::Component>& layer : backgroundLayers)
        if (auto* l = dynamic_cast<CameraBackgroundLayer*>(layer.get()))
            l->CamUpdate({lastCamMove.x, lastCamMove.y});
    Vector3 p = transform().position();
    // Keeps the camera at a depth of -10 or further back: 0 becomes -10, and -10 is left alone.
    if (p.z > -10) {
        p.z -= 10;
        transform().SetPosition(p);
    }
}

engine::Bounds GameCamera::GetCamBounds2D(float _expand) {
    engine::Bounds copy = cameraBounds;
    const Vector3 p = transform().position();
    cameraBounds.center = {p.x, p.y, 0};
    if (_expand != 0) copy.Expand(_expand);
    return copy;
}

Vector2 GameCamera::GetCameraSize(float yAdd) const {
    const Vector2 full = FullRes();
    // World units at 32 pixels each: 340 by 224 gives 10.625 by 7. yAdd is in pixels, so 32 makes
    // it one unit taller.
    return {full.x / 32, (full.y + yAdd) / 32};
}

// Guards each use of the two indices into cameraTrack, which can be empty or hold a single point.
bool GameCamera::HasTrack() const {
    const int n = static_cast<int>(cameraTrack.size());
    return n >= 2 && camTrackFrom >= 0 && camTrackTo >= 0 && camTrackFrom < n && camTrackTo < n;
}

Vector3 GameCamera::TargetPosition() const {
    if (target) return target->transform().position();
    return transform().position();
}

void GameCamera::MoveCamera(bool useUnscaledTime) {
    if (intialPositioning) {
        // Each pass moves on by at most one segment, so the loop runs once per point to let the
        // camera reach a distant segment before the first picture.
        for (size_t i = 0; i < cameraTrack.size(); ++i) {
            SetCameraInPlace();
            GetCamToFrom();
        }
        intialPositioning = false;
    }
    if (lockCamera) {
        transform().SetPosition({lockCameraPos.x, lockCameraPos.y, -10});
    } else {
        // Takes off the last shake before anything is measured.
        transform().SetPosition(nonShakePos);
        const float dt =
            useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        const Vector2 current = nonShakePos;
        Vector2 goal = TargetPosition();
        if (HasTrack()) goal = GetPosOnTrack();
        // cameraVelocity carries the damping's speed from one call to the next; changing it
        // elsewhere changes the coming step.
        const Vector2 s = engine::mathf::SmoothDamp(current, goal, cameraVelocity, smoothingTime,
                                                    engine::mathf::Infinity, dt);
        CameraWalls((s - current) * cameraMovePercent * timeSlowFreezeCam);
        ActuallyMoveCamera();
        GetCamToFrom();
    }
    nonShakePos = transform().position();
}

// Moves at once, without smoothing or walls. nonShakePos has to follow, or the next LateUpdate
// would undo the move.
void GameCamera::MoveCamera(Vector2 _move) {
    transform().SetPosition(transform().position() + Vector3{_move.x, _move.y, 0});
    nonShakePos = transform().position();
}

void GameCamera::CameraWalls(Vector2 moveAmout) {
    move = {moveAmout.x, moveAmout.y, 0};
    if (ignoreWalls) return;
    const Vector3 p = transform().position();
    // WallMove measures the view's edges, so the bounds must first be centred on where the camera
    // is now.
    cameraBounds.center = {p.x, p.y, 0};
    nextBounds = cameraBounds;
    nextBounds.center += move;
    const Vector2 m =
        camera_track::WallMove(cameraBounds, moveAmout, verticalWalls, horizontalWalls);
    move = {m.x, m.y, 0};
}

void GameCamera::ActuallyMoveCamera() {
    if (StayOnObjectXYCam* follow = lockCamToObj.get();
        follow && follow->enabled() && !Links::Tools().PlacerScrollMode())
        follow->Position();
    transform().SetPosition(transform().position() + Vector3{move.x, move.y, 0});
    // Holds the step after the walls corrected it, so the background layers stand still when the
    // view is stopped.
    lastCamMove = {move.x, move.y, 0};
}

Vector2 GameCamera::GetPosOnTrack() const {
    // Without a usable track the target itself is the answer, so callers need not check for one.
    if (!HasTrack()) return TargetPosition();
    return camera_track::GetPointOnTrack(cameraTrack[static_cast<size_t>(camTrackFrom)],
                                         cameraTrack[static_cast<size_t>(camTrackTo)],
                                         TargetPosition());
}

void GameCamera::SetNonShakePos() {
    nonShakePos = transform().position();
}

// Jumps straight onto the current segment, past smoothing and walls, which suits only the first
// placement.
void GameCamera::SetCameraInPlace() {
    if (!HasTrack()) return;
    const Vector2 on = GetPosOnTrack();
    transform().SetPosition({on.x, on.y, -10});
    nonShakePos = transform().position();
}

void GameCamera::GetCamToFrom() {
    if (!HasTrack()) return;
    const Vector3 cam = transform().position();
    const int step =
        camera_track::SegmentStep(cam, cameraTrack[static_cast<size_t>(camTrackFrom)],
                                  cameraTrack[static_cast<size_t>(camTrackTo)], camTrackFrom,
                                  camTrackTo, static_cast<int>(cameraTrack.size()));
    if (step == 0) return;
    // Both indices move together and so keep their distance: 0 and 1 become 1 and 2. SegmentStep
    // has already refused a step that would leave the list.
    camTrackFrom += step;
    camTrackTo += step;
    const Vector3 on =
        camera_track::GetPointOnTrack(cameraTrack[static_cast<size_t>(camTrackFrom)],
                                      cameraTrack[static_cast<size_t>(camTrackTo)], cam);
    // The camera still stands on the old segment's line, so it is projected onto the new one; at a
    // corner this turns it into the new direction.
    transform().SetPosition({on.x, on.y, -10});
}
