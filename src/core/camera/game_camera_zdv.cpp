/*
 * Builds the camera's next position in focusPosition, starting from where the camera stands, and
 * writes it at z -10. The focus area feeds this twice: its shift drives the pull toward a track,
 * and its centre tells on which side of a wall the target is. Tracks run before walls so that
 * walls can correct the pull, and the shake is added last, after the walls. While a look-at object
 * is set, a plain glide replaces the whole path.
 */
#include "core/camera/game_camera_zdv.h"

#include <algorithm>
#include <cmath>

#include "core/camera/camera_man.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Zero counts as positive, so the result is never 0.
float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

// A line's span along its own axis, low end first (a negative length runs backwards).
std::pair<float, float> Span(float start, float length) {
    // A start of 5 with a length of -3 gives {2, 5}.
    return {std::min(start, start + length), std::max(start, start + length)};
}

}  // namespace

// The box is centred on the bounds across but stands on their lower edge. Bounds centred at x 10
// with their bottom at 3 and a size of 1.5 x 0.5 give left 9.25, right 10.75, bottom 3, top 3.5.
GameCameraZDV::FocusArea::FocusArea(const engine::Bounds& b, Vector2 size) {
    left = b.center.x - size.x / 2;
    right = b.center.x + size.x / 2;
    bottom = b.min().y;
    top = b.min().y + size.y;
    velocity = {};
    center = {(left + right) / 2, (top + bottom) / 2};
}

// Shifts the box just far enough to reach bounds that stick out. With right at 10.75 and bounds
// ending at 11 the shift is 0.25. The velocity is this shift per call, not per second, and is zero
// while the bounds stay inside.
void GameCameraZDV::FocusArea::Update(const engine::Bounds& b) {
    float shiftX = 0;
    if (b.min().x < left)
        shiftX = b.min().x - left;
    else if (b.max().x > right)
        shiftX = b.max().x - right;
    left += shiftX;
    right += shiftX;
    float shiftY = 0;
    if (b.min().y < bottom)
        shiftY = b.min().y - bottom;
    else if (b.max().y > top)
        shiftY = b.max().y - top;
    top += shiftY;
    bottom += shiftY;
    center = {(left + right) / 2, (top + bottom) / 2};
    velocity = {shiftX, shiftY};
}

void GameCameraZDV::Awake() {
    player = Links::Hero().View().object;
    // Must come before GetCameraSize, which takes the width from this renderer.
    pixelPerfectRenderer = GetComponent<PixelPerfectRenderer>();
    GetCameraSize();
}

void GameCameraZDV::Start() {
    gm = GameManager::Instance;
    // The order matters: the target needs gm, the position needs the target, and the focus area is
    // built from the target's bounds.
    SetCameraTarget();
    PositionOnTarget();
    focusArea = FocusArea(TargetBounds(), focusAreaSize);
    // Taken after the jump to the target, so that the first change does not contain it.
    lastPos = transform().position();
    SetViewportSize();
    const Vector3 p = transform().position();
    cameraBounds = {{p.x, p.y, 0}, {width / 2, hHeight, 0}};
}

// Width comes from the renderer's pixels at 32 to the unit (340 * 0.03125 = 10.625), height from
// the main camera, whose orthographic size is half the view (3.5 gives 7). The constants serve
// when either is absent.
void GameCameraZDV::GetCameraSize() {
    const PixelPerfectRenderer* ppr = pixelPerfectRenderer.get();
    width = (ppr ? ppr->screenSize.x : 340.0f) * 0.03125f;
    engine::Camera* main = engine::Camera::main();
    height = 2 * (main ? main->orthographicSize : 3.5f);
    hWidth = width / 2;
    hHeight = height / 2;
}

// A target that is already set wins; then comes the camera man, then the hero.
void GameCameraZDV::SetCameraTarget() {
    if (target) return;
    GameManager* g = gm.get();
    if (g && g->cameraMan)
        target = &g->cameraMan->gameObject();
    else
        target = Links::Hero().View().object;
}

void GameCameraZDV::PositionOnTarget() {
    if (!target) return;
    const Vector3 t = target->transform().position();
    const Vector3 p = transform().position();
    transform().SetPosition({t.x, t.y, p.z});
}

void GameCameraZDV::SetViewportSize() {
    // A NaN or an absurd size from the store would leave no viewport at all.
    const float w = engine::Preferences::GetFloatIn("ScreenSize", 1, 0.01f, 10);
    // The same margin on both sides keeps the viewport centred: 0.8 leaves 0.1 around it, 1 fills
    // the window.
    if (engine::Camera* main = engine::Camera::main())
        main->rect = {(1 - w) / 2, (1 - w) / 2, w, w};
}

void GameCameraZDV::SmoothFall(float _focusOffset, float _fallTime) {
    focusOffset = _focusOffset;
    fallTime = _fallTime;
}

// The padding is a total, half of it on each side. The call also rewrites cameraBounds, and since
// LateUpdate only moves their centre, the padded size stays until the next call.
bool GameCameraZDV::OnCamera(Vector2 pos, float padding) {
    const Vector3 p = transform().position();
    cameraBounds = {{p.x, p.y, 0}, {(width + padding) / 2, (height + padding) / 2, 0}};
    return cameraBounds.Contains2D(pos);
}

void GameCameraZDV::SetLookAt(engine::GameObject* lookAtObject, float xLookSpeed,
                              float yLookSpeed) {
    // These are used as smoothing times in SmoothDamp, so a larger value makes a slower glide.
    lookAtSpeed = {xLookSpeed, yLookSpeed};
    lookAt = lookAtObject;
    // The damping velocities start from rest, so nothing of an earlier glide carries over.
    smoothLookX = smoothLookY = 0;
}

engine::Routine GameCameraZDV::ResetYLookAhead() {
    co_await engine::WaitForSeconds(0.25f);
    targetLookAheadY = lookAheadDstY;
}

// Without a collider the target is a point at its position; without a target the bounds are empty.
engine::Bounds GameCameraZDV::TargetBounds() const {
    if (!target) return {};
    if (auto* c = target->GetComponent<engine::Collider2D>()) return c->bounds();
    const Vector3 p = target->transform().position();
    return {{p.x, p.y, 0}, {}};
}

// Tracks are ranked by their distance from this point, so without a hero the focus area's centre
// stands in.
Vector3 GameCameraZDV::HeroPosition() const {
    HeroView hero = Links::Hero().View();
    if (hero.object) return hero.position;
    return {focusArea.center.x, focusArea.center.y, 0};
}

void GameCameraZDV::UpdateFocusArea(bool updateCenter) {
    // Rebuilding the area at the target keeps the distance of a jump out of its velocity.
    if (updateCenter) focusArea = FocusArea(TargetBounds(), focusAreaSize);
    focusArea.Update(TargetBounds());
}

void GameCameraZDV::LateUpdate() {
    if (lookAt) {
        LookAtMode();
        return;
    }
    // Must run first: CameraTrack reads the new velocity and the wall checks read the new centre.
    focusArea.Update(TargetBounds());
    const Vector3 now = transform().position();
    focusPosition = {now.x, now.y};
    if (!ignoreTracks) {
        UpdateCurrentTracks();
        CameraTrack();
    }
    if (!ignoreWalls) {
        // The vertical push is already in focusPosition when the horizontal check reads it.
        CheckWallsVert(focusPosition, true, false);
        CheckWallsHorizontal(focusPosition, true, false);
    }
    // A broken track or wall can make a position that is no number; the camera then stays.
    if (std::isfinite(focusPosition.x) && std::isfinite(focusPosition.y))
        transform().SetPosition({focusPosition.x, focusPosition.y, -10});
    const Vector3 moved = transform().position();
    // Measured before ShakeStep, so this frame's shake is not part of it.
    change = moved - lastPos;
    lastPos = moved;
    ShakeStep();
    // Temporary walls last for one pass; whoever needs one longer has to add it again before the
    // next.
    tempHorizontalWalls.clear();
    tempVerticalWalls.clear();
    const Vector3 p = transform().position();
    cameraBounds.center = {p.x, p.y, 0};
}

// SmoothDamp keeps its speed in smoothLookX and smoothLookY between frames; there is no speed
// limit, and neither tracks nor walls are consulted.
void GameCameraZDV::LookAtMode() {
    const Vector3 goal = lookAt->transform().position();
    const Vector3 p = transform().position();
    const float dt = engine::Time::deltaTime;
    const float x = engine::mathf::SmoothDamp(p.x, goal.x, smoothLookX, lookAtSpeed.x,
                                              engine::mathf::Infinity, dt);
    const float y = engine::mathf::SmoothDamp(p.y, goal.y, smoothLookY, lookAtSpeed.y,
                                              engine::mathf::Infinity, dt);
    transform().SetPosition({x, y, -10});
    ShakeStep();
}

void GameCameraZDV::ShakeStep() {
    if (shakeTimer <= 0) {
        shaking = false;
        return;
    }
    // Each axis gets its own random sign and size. The amount is in units per second because of
    // the later factor dt: 6 with a random value of 0.5, a modifier of 1 and dt 1/60 moves the
    // camera 0.05 units.
    shake = {PlusOrMinus() * shakeAmount * engine::Random::value() * xShakeMod,
             PlusOrMinus() * shakeAmount * engine::Random::value() * yShakeMod, 0};
    // Unscaled time lets a shake run on and end while game time is slowed or stopped.
    const float dt = shakeUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    shakeTimer -= dt;
    shake = shake * dt;
    transform().SetPosition(transform().position() + shake);
    // A factor applied per frame, not per second: 0.9 keeps nine tenths of the strength for the
    // next frame.
    shakeAmount *= shakeDecreasePercent;
}

// Keeps two rectangles: the plain edges belong to the planned position, the actual ones to where
// the camera still stands. Wall pushes are measured on the planned edges, while visibility and
// wall spans use the actual ones.
void GameCameraZDV::UpdateCameraEdges(Vector2 focusPos) {
    cameraEdges.left = focusPos.x - width / 2;
    cameraEdges.right = focusPos.x + width / 2;
    cameraEdges.top = focusPos.y + height / 2;
    cameraEdges.bottom = focusPos.y - height / 2;
    const Vector3 p = transform().position();
    cameraEdges.actualLeft = p.x - width / 2;
    cameraEdges.actualRight = p.x + width / 2;
    cameraEdges.actualTop = p.y + height / 2;
    cameraEdges.actualBottom = p.y - height / 2;
}

// Beside the line this is the sideways distance, beyond it the distance to the nearer end. For the
// line (2, 0, 5), the point (5, 3) is 3 away and (5, 9) is 5 away, measured to (2, 5).
float GameCameraZDV::VerticalLineDistanceFromPoint(Vector3 line, Vector3 point) {
    const auto [low, high] = Span(line.y, line.z);
    if (point.y >= low && point.y <= high) return std::abs(point.x - line.x);
    const float endY = point.y > high ? high : low;
    return Vector2::Distance({point.x, point.y}, {line.x, endY});
}

float GameCameraZDV::HorizontalLineDistanceFromPoint(Vector3 line, Vector3 point) {
    const auto [low, high] = Span(line.x, line.z);
    if (point.x >= low && point.x <= high) return std::abs(point.y - line.y);
    const float endX = point.x > high ? high : low;
    return Vector2::Distance({point.x, point.y}, {endX, line.y});
}

// Whether a line counts is decided by the camera's view, but the distance returned is the hero's;
// -1 means out of view. The actual edges must be current, so UpdateCameraEdges has to run first. A
// line exactly on the edge of the view is out.
float GameCameraZDV::LineOnCamera(Vector3 line, bool vert) {
    // A line whose ends coincide is a point: no track to sit on.
    if (line.z == 0 || !std::isfinite(line.x) || !std::isfinite(line.y) || !std::isfinite(line.z))
        return -1;
    const CameraEdges& e = cameraEdges;
    if (vert) {
        const auto [low, high] = Span(line.y, line.z);
        if (low < e.actualTop && high > e.actualBottom && line.x > e.actualLeft &&
            line.x < e.actualRight)
            return VerticalLineDistanceFromPoint(line, HeroPosition());
    } else {
        const auto [low, high] = Span(line.x, line.z);
        if (low < e.actualRight && high > e.actualLeft && line.y > e.actualBottom &&
            line.y < e.actualTop)
            return HorizontalLineDistanceFromPoint(line, HeroPosition());
    }
    return -1;
}

void GameCameraZDV::UpdateCurrentTracks() {
    UpdateCameraEdges(focusPosition);
    currentTracks.active = false;
    auto nearest = [&](const std::vector<Vector3>& tracks, bool vert) {
        int best = -1;
        // Also the reach: a track 100 units or more from the hero is not chosen. On equal
        // distances the earlier one in the list stays.
        float bestD = 100;
        for (size_t i = 0; i < tracks.size(); ++i) {
            const float d = LineOnCamera(tracks[i], vert);
            if (d >= 0 && d < bestD) {
                bestD = d;
                best = static_cast<int>(i);
            }
        }
        return best;
    };
    // The best of each direction is found first, then the two are compared. With no track in view,
    // active stays false and CameraTrack lets its offsets fade.
    const int v = nearest(verticalTracks, true);
    const int h = nearest(horizontalTracks, false);
    bool vert;
    if (v >= 0 && h >= 0)
        vert = ClosestLineToPlayer(horizontalTracks[h], verticalTracks[v]) == "vert";
    else if (v >= 0)
        vert = true;
    else if (h >= 0)
        vert = false;
    else
        return;
    currentTracks.active = true;
    currentTracks.vert = vert;
    currentTracks.track = vert ? verticalTracks[v] : horizontalTracks[h];
}

// Equal distances go to the vertical line.
std::string GameCameraZDV::ClosestLineToPlayer(Vector3 hLine, Vector3 vLine) {
    const Vector3 hero = HeroPosition();
    return HorizontalLineDistanceFromPoint(hLine, hero) >=
                   VerticalLineDistanceFromPoint(vLine, hero)
               ? "vert"
               : "hor";
}

// A vertical track fixes x and a horizontal one fixes y. The pull is paid for by the focus area's
// shift, so the offsets do not build up while the target rests.
void GameCameraZDV::CameraTrack() {
    const Vector2 vel = focusArea.velocity;
    const bool moved = vel.x != 0 || vel.y != 0;
    const float dt = engine::Time::deltaTime;
    if (currentTracks.active && currentTracks.vert) {
        const float t = currentTracks.track.x;
        const float a = focusPosition.x + focusOffsetX;
        // Drifting away from the track sideways pulls back by that same shift; otherwise movement
        // along the track sets the pull. With the track at 10, a at 8 and a shift of (-0.1, 0.2)
        // the speed is 0.1; with (0.1, 0.2) it is 0.2.
        const float speed =
            (t < a && vel.x > 0) || (t > a && vel.x < 0) ? std::abs(vel.x) : std::abs(vel.y);
        // The offset is kept between frames and added to the camera's new position, so the pull
        // builds up: at speed 0.2 a camera at 8 goes to 8.2, then 8.6. Near the track it is cut:
        // from 9.5 an offset of 0.6 would reach 10.1, so it becomes 0.5.
        focusOffsetX += speed * Sign(t - a);
        // An offset that would carry the camera onto or past the track lands it there; measured
        // from the camera, so once on the track the camera stays on it.
        if ((t - focusPosition.x) * (t - (focusPosition.x + focusOffsetX)) <= 0)
            focusOffsetX = t - focusPosition.x;
    } else if (moved) {
        // Off the track the offset eases to zero over about leaveTrackTime, but only in frames in
        // which the focus area moved.
        focusOffsetX = engine::mathf::SmoothDamp(focusOffsetX, 0, smoothToTrackV, leaveTrackTime,
                                                 engine::mathf::Infinity, dt);
    }
    if (currentTracks.active && !currentTracks.vert) {
        const float t = currentTracks.track.y;
        const float a = focusPosition.y + focusOffsetY;
        const float speed =
            (t < a && vel.y > 0) || (t > a && vel.y < 0) ? std::abs(vel.y) : std::abs(vel.x);
        focusOffsetY += speed * Sign(t - a);
        if ((t - focusPosition.y) * (t - (focusPosition.y + focusOffsetY)) <= 0)
            focusOffsetY = t - focusPosition.y;
    } else if (moved) {
        focusOffsetY = engine::mathf::SmoothDamp(focusOffsetY, 0, smoothToTrackH, leaveTrackTime,
                                                 engine::mathf::Infinity, dt);
    }
    // Both are added even on a track, because the other axis may still be fading out from an
    // earlier one.
    focusPosition += Vector2{focusOffsetX, focusOffsetY};
}

// Horizontal lines limit the view up and down. With a height of 7 and a position of 10 the bottom
// is 6.5; a wall at 7 below the focus centre pushes up 0.5. Without moveCamera the push is only
// returned, though cameraEdges still changes.
Vector2 GameCameraZDV::CheckWallsVert(Vector2 focusPos, bool moveCamera, bool onlyTemp) {
    UpdateCameraEdges(focusPos);
    float push = 0;
    auto test = [&](const std::vector<Vector3>& walls) {
        // Pushes add up within a list, because the edges are not refreshed between walls.
        for (const Vector3& w : walls) {
            const auto [low, high] = Span(w.x, w.z);
            if (!(low < cameraEdges.actualRight && high > cameraEdges.actualLeft)) continue;
            if (cameraEdges.bottom < w.y && w.y < focusArea.center.y)
                push += w.y - cameraEdges.bottom;
            if (cameraEdges.top > w.y && w.y > focusArea.center.y) push -= cameraEdges.top - w.y;
        }
    };
    // With onlyTemp the temporary walls are tested even if ignoreTempWalls is set.
    if (!onlyTemp) test(horizontalWalls);
    if (onlyTemp || !ignoreTempWalls) {
        // The edges take in the first push, so an overlap already cured is not pushed again.
        UpdateCameraEdges({focusPos.x, focusPos.y + push});
        test(tempHorizontalWalls);
    }
    if (moveCamera) focusPosition.y += push;
    return {0, push};
}

// The same for vertical lines and x: a right edge at 15.3125 and a wall at 15, right of the focus
// centre, give -0.3125.
Vector2 GameCameraZDV::CheckWallsHorizontal(Vector2 focusPos, bool moveCamera, bool onlyTemp) {
    UpdateCameraEdges(focusPos);
    float push = 0;
    auto test = [&](const std::vector<Vector3>& walls) {
        for (const Vector3& w : walls) {
            const auto [low, high] = Span(w.y, w.z);
            if (!(low < cameraEdges.actualTop && high > cameraEdges.actualBottom)) continue;
            if (cameraEdges.left < w.x && w.x < focusArea.center.x) push += w.x - cameraEdges.left;
            if (cameraEdges.right > w.x && w.x > focusArea.center.x)
                push -= cameraEdges.right - w.x;
        }
    };
    if (!onlyTemp) test(verticalWalls);
    if (onlyTemp || !ignoreTempWalls) {
        UpdateCameraEdges({focusPos.x + push, focusPos.y});
        test(tempVerticalWalls);
    }
    if (moveCamera) focusPosition.x += push;
    return {push, 0};
}

void GameCameraZDV::AddTempWall(Vector3 tempWall, bool horizontal) {
    (horizontal ? tempHorizontalWalls : tempVerticalWalls).push_back(tempWall);
}

// A new shake replaces a running one instead of adding to it. A decrease factor of 1 keeps full
// strength until the time runs out.
void GameCameraZDV::ShakeCamera(float _shakeAmmount, float _shakeTime,
                                float _decreaseShakeByPercent, bool _unscaledTime, float _xShakeMod,
                                float _yShakeMod) {
    shakeAmount = _shakeAmmount;
    shakeTimer = _shakeTime;
    shakeDecreasePercent = _decreaseShakeByPercent;
    shakeUnscaledTime = _unscaledTime;
    xShakeMod = _xShakeMod;
    yShakeMod = _yShakeMod;
    shaking = true;
}

// Rounding gives 0 or 1, which becomes -1 or 1: 0.3 leads to -1, 0.8 to 1.
float GameCameraZDV::PlusOrMinus() {
    return engine::mathf::Round(engine::Random::value()) * 2 - 1;
}
