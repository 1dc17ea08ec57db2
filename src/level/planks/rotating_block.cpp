/*
 * Turns or shifts a plank and carries whatever rests on it. For a turn, blocking objects are
 * looked for first, then passengers are found and a child marker is planted where each one
 * touches. Turning the plank swings the markers along, and each marker's shift becomes its
 * passenger's move. A straight move skips that measurement and hands the same step to all
 * passengers. The steps depend on this order, because passengers are searched for at the plank's
 * old pose.
 */
#include "level/planks/rotating_block.h"

#include <algorithm>
#include <cmath>

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/time.h"
#include "level/planks/moving_block_tick_sound.h"
#include "player/hero/player.h"

using engine::RaycastHit2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// The reach of the passenger and movement rays, 0.03125 units, so they find what practically
// touches the plank.
constexpr float kPixel = 1.0f / 32.0f;

// Unit vector along the plank's length at angle z in degrees; at 0 it points right.
Vector2 Along(float z) {
    const float r = z * engine::mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// The length direction turned a quarter left: straight up at 0, and left at 90.
Vector2 Normal(float z) {
    const float r = z * engine::mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

// The face that looks up: +1 while the plank's own upper side is the higher one.
float UpperSide(float z) {
    // Expects an angle from 0 to 360. At 200 the plank lies upside down and the result is -1;
    // exactly 90 and 270 count as -1 too.
    return z < 90 || z > 270 ? 1.0f : -1.0f;
}

}  // namespace

void RotatingBlock::Awake() {
    RaycastController::Awake();
    // Set ahead of the start routine, where the ray counts are measured.
    distBetweenRays = 0.33f;
}

void RotatingBlock::Start() {
    RunStartRoutine();
}

void RotatingBlock::RunStartRoutine() {
    // Ray counts are measured on the level plank.
    const float z = Z();
    SetZ(0);
    RaycastController::Start();
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    if (engine::BoxCollider2D* box = collider2d.get()) {
        length = box->size().x;
        width = box->size().y;
    }
    tickSnd = MovingBlockTickSound::Instance.get();
    // The original tilt comes back once the measuring is done.
    SetZ(z);
}

float RotatingBlock::Z() const {
    return transform().eulerAngles().z;
}

void RotatingBlock::SetZ(float z) {
    transform().SetEulerAngles({0, 0, z});
}

MovingBlockTickSound* RotatingBlock::TickSound() {
    // The sound may register itself after this plank has started, so the lookup is repeated until
    // it succeeds.
    if (!tickSnd) tickSnd = MovingBlockTickSound::Instance.get();
    return tickSnd.get();
}

// False without a camera, so such a plank turns only if it is set to be active immediately.
bool RotatingBlock::CheckRangeActivation() {
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (!cam) return false;
    engine::Bounds b;
    if (engine::BoxCollider2D* box = collider2d.get()) b = box->bounds();
    b.center = transform().position();
    return cam->GetCamBounds2D(0).Intersects2D(b);
}

bool RotatingBlock::ActiveThisFrame() {
    if (!activated) {
        activated = activeImmediatly || CheckRangeActivation();
        // The frame that switches the plank on still reports false, so turning begins one frame
        // later. Leaving the camera's view switches it off at once, unless it is active
        // immediately.
        return false;
    }
    if (activeImmediatly) return true;
    activated = CheckRangeActivation();
    return activated;
}

void RotatingBlock::Update() {
    if (ActiveThisFrame() && rotateSpeed != 0) Rotate(rotateSpeed * engine::Time::deltaTime);
}

void RotatingBlock::Rotate(float deg) {
    // May set the angle to 0. The later steps then move nobody and make no sound.
    RayHit(deg);
    GetPassengers();
    SetZ(Z() + deg);
    CalculatePassengerMovement(deg);
    if (deg != 0)
        if (MovingBlockTickSound* t = TickSound()) t->PlaySound(transform().position());
}

void RotatingBlock::RotateTo(float rotation) {
    // The short way round: -3 from 357 is no turn, not a whole one.
    Rotate(engine::mathf::DeltaAngle(Z(), rotation));
}

void RotatingBlock::RayHit(float& deg) {
    if (deg == 0) return;
    const float z = Z();
    const Vector2 pos = transform().position();
    for (int i = 0; i < verticalRayCount; ++i) {
        const float s = -length / 2 + verticalRaySpacing * static_cast<float>(i);
        const Vector2 now = Along(z) * s;
        const Vector2 next = Along(z + deg) * s;
        const Vector2 sweep = next - now;
        const float dist = sweep.magnitude();
        if (dist <= 0) continue;  // the centre point does not move
        for (const RaycastHit2D& hit : engine::Physics2D::RaycastAll(
                 pos + next, sweep / dist, width / 2 + dist, collisionMask)) {
            if (hit.gameObject() != &gameObject()) {
                deg = 0;
                return;
            }
        }
    }
}

// Gives the start of ray i on one face; g is 1 for the plank's own upper side and -1 for the
// other. On a level plank of length 4 and width 0.5 with rays 0.5 apart, ray 2 on the upper side
// starts 1 left of and 0.25 above the centre.
Vector2 RotatingBlock::FaceOrigin(int i, float g) const {
    const float z = Z();
    const float s = -length / 2 + verticalRaySpacing * static_cast<float>(i);
    return Vector2(transform().position()) + Along(z) * s + Normal(z) * (g * width / 2);
}

// Markers are kept and reused by index from one search to the next, and a slot whose marker is
// gone gets a new one. Indices are handed out from 0 without gaps, so an appended marker lands at
// its own index.
engine::GameObject* RotatingBlock::AddMarker(Vector2 hit, int index, bool mirror) {
    engine::GameObject* marker = nullptr;
    if (index < static_cast<int>(passengerMarkers.size()))
        marker = passengerMarkers[static_cast<size_t>(index)].get();
    if (!marker) {
        marker = engine::GameObject::Create("Passenger Marker");
        marker->transform().SetParent(&transform(), false);
        if (index < static_cast<int>(passengerMarkers.size()))
            passengerMarkers[static_cast<size_t>(index)] = marker;
        else
            passengerMarkers.emplace_back(marker);
    }
    // Set in world space after parenting, so the marker keeps this spot relative to the plank when
    // the plank turns.
    marker->transform().SetPosition({hit.x, hit.y, 0});
    // A mirrored marker sits on the other half of the plank: local x 1.5 becomes -1.5.
    if (mirror) {
        Vector3 local = marker->transform().localPosition();
        local.x = -local.x;
        marker->transform().SetLocalPosition(local);
    }
    return marker;
}

void RotatingBlock::GetPassengers() {
    passengerMovement.clear();
    std::vector<const engine::GameObject*> taken;
    auto take = [&](Vector2 origin, Vector2 dir, bool mirror) {
        for (const RaycastHit2D& hit :
             engine::Physics2D::RaycastAll(origin, dir, kPixel, passengerMask)) {
            engine::GameObject* go = hit.gameObject();
            if (!go || go == &gameObject()) continue;
            // One body can be met by several rays, but the first contact counts; otherwise it
            // would be moved several times in one step.
            if (std::find(taken.begin(), taken.end(), go) != taken.end()) continue;
            taken.push_back(go);
            engine::GameObject* marker =
                AddMarker(hit.point, static_cast<int>(taken.size()) - 1, mirror);
            // Must be the marker's place after mirroring, because the shift is later measured from
            // this point.
            const Vector2 at = mirror ? Vector2(marker->transform().position()) : hit.point;
            passengerMovement.emplace_back(go, 0, at, marker);
        }
    };
    const float z = Z();
    const float g = UpperSide(z);
    for (int i = 0; i < verticalRayCount; ++i) take(FaceOrigin(i, g), Vector2::up(), false);
    if (turnableFromBottom)
        for (int i = 0; i < verticalRayCount; ++i) take(FaceOrigin(i, -g), Vector2::down(), true);
    // Picks the end that is higher on a tilted plank. At 90 that is the positive end, at 270 the
    // negative one. The rays below then start at its two corners and its middle, for bodies
    // standing on the tip of a steep plank.
    const float a = z < 180 ? length / 2 : -length / 2;
    const Vector2 end = Vector2(transform().position()) + Along(z) * a;
    for (float h : {-1.0f, 0.0f, 1.0f}) take(end + Normal(z) * (h * width / 2), Vector2::up(), false);
}

void RotatingBlock::CalculatePassengerMovement(float deg) {
    if (deg == 0) return;
    ForgetGonePassengers();
    for (PassengerMovement& p : passengerMovement) {
        engine::GameObject* marker = p.markerTransform.get();
        if (!marker) continue;
        // The marker's place now minus its place before the turn. A contact at 1 right and 0.25
        // up, turned by 90 degrees, ends at 0.25 left and 1 up, a move of (-1.25, 0.75).
        p.SetPassengerMoveAmount(Vector2(marker->transform().position()) - p.makerPos);
        MovePassengers(p);
    }
}

RaycastController* RotatingBlock::PassengerBody(engine::GameObject& go) {
    auto it = passengerDictionary.bodies.find(&go);
    // An entry is only good for the object it was made for (an address may be reused).
    if (it != passengerDictionary.bodies.end() && it->second.owner.get() == &go)
        return it->second.body.get();
    RaycastController* body = go.GetComponent<RaycastController>();
    // A missing body is stored too, so objects without one are not searched again on every step.
    passengerDictionary.bodies[&go] = CachedBody{&go, body};
    return body;
}

void RotatingBlock::ForgetGonePassengers() {
    // Drops entries whose object is gone, which also keeps the cache from growing without end.
    std::erase_if(passengerDictionary.bodies,
                  [](const auto& entry) { return !entry.second.owner; });
}

void RotatingBlock::MovePassengers(PassengerMovement& p) {
    engine::GameObject* go = p.transform.get();
    if (!go) return;
    RaycastController* body = PassengerBody(*go);
    if (!body) return;
    Player* hero = player.get();
    const bool isHero = hero && go == &hero->gameObject();
    // The hero is carried only while his velocity points down, so a jump off the plank is not
    // pulled back.
    if (isHero && hero->velocity.y >= 0) return;
    body->Move(p.moveAmount, true);
    body->collisions.onSlope = true;
    if (isHero) playerOn = true;
}

void RotatingBlock::GetMovementCollisions(Vector2& move) {
    const float len = move.magnitude();
    if (len <= 0) return;
    const Vector2 dir = move / len;
    const float g = UpperSide(Z());
    auto cast = [&](Vector2 origin) {
        // The rays start on the plank's own faces, so its own box is passed over.
        for (const RaycastHit2D& hit :
             engine::Physics2D::RaycastAll(origin, dir, kPixel, collisionMask)) {
            if (hit.gameObject() == &gameObject()) continue;
            if (hit.distance < move.magnitude()) move = dir * hit.distance;
            return;
        }
    };
    for (int i = 0; i < verticalRayCount; ++i) cast(FaceOrigin(i, g));
    for (int i = 0; i < verticalRayCount; ++i) cast(FaceOrigin(i, -g));
}

void RotatingBlock::MoveTo(Vector2 pos) {
    Vector2 move = pos - Vector2(transform().position());
    GetMovementCollisions(move);
    // Cleared first; moving the passengers sets it again if the hero is carried.
    playerOn = false;
    GetPassengers();
    ForgetGonePassengers();
    for (PassengerMovement& p : passengerMovement) {
        // Everyone gets the step left after the collision test, so riders do not run ahead of a
        // blocked plank. The plank itself moves last.
        p.SetPassengerMoveAmount(move);
        MovePassengers(p);
    }
    transform().SetPosition(transform().position() + Vector3(move.x, move.y, 0));
}
