/*
 * Runs a platform's frame: wake up if need be, work out the step, find the bodies it will touch,
 * then move them and itself. Update keeps that order because the passenger rays start from origins
 * taken before the platform moves, and MovePassengers runs once on each side of the platform's own
 * move. The list passengerMovement carries the result from the ray casts to both of those calls. A
 * grown passenger count is noted in one frame and can start a dip in the next. Waypoints and the
 * circle's centre are fixed in world space by Awake.
 */
#include "player/platforms/platform_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/movement/controller_2d.h"

using engine::RaycastHit2D;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSkin = RaycastController::skinWidth;

float Sign(float v) {
    return engine::mathf::Sign(v);
}

RaycastHit2D Cast(Vector2 origin, Vector2 direction, float length, engine::LayerMask mask) {
    return engine::Physics2D::Raycast(origin, direction, length, mask);
}

Vector2 Position2D(const engine::Component& c) {
    return c.transform().position();
}

}  // namespace

void PlatformController::Awake() {
    RaycastController::Awake();
    if (randomStartingDegrees) startindDegrees = static_cast<float>(engine::Random::Range(0, 360));
    if (collideWithWalls) {
        controller2D = GetComponent<Controller2D>();
        if (!controller2D)
            controller2D = dynamic_cast<Controller2D*>(gameObject().AddComponent("Controller2D"));
        if (Controller2D* c = controller2D.get()) {
            c->collisionMask = collisionMask;
            // Our rays hit a collider they start in, so the wall check must not meet the
            // platform's own box.
            c->noSelfCollisions = true;
        }
    }
    fromWaypointIndex = startingWaypoint;
    percentBetweenWaypoints = startingWayPointPercent;
    if (GameManager* gm = GameManager::Instance.get()) gameCamera = gm->cam.get();
    Vector2 pos = Position2D(*this);
    globalWaypoints.resize(localWaypoints.size());
    // Stored as world points once, so the path stays put while the platform's own position
    // changes.
    for (size_t i = 0; i < localWaypoints.size(); ++i) globalWaypoints[i] = localWaypoints[i] + pos;
    if (circle) {
        centerPt = pos;
        circleDegrees = startindDegrees;
        // The place the platform was put in the scene becomes the centre, and the platform itself
        // jumps out to the rim.
        Vector2 at = GetPointOnCircle(centerPt, circleDegrees, radius);
        transform().SetPosition({at.x, at.y, 0});
    }
}

void PlatformController::Start() {
    RaycastController::Start();
    player = Player::Instance.get();
    if (GameManager* gm = GameManager::Instance.get()) {
        am = gm->am.get();
        // The manager may not have been there, or had its camera, when Awake ran.
        if (!gameCamera) gameCamera = gm->cam.get();
    }
    // The wall check may be asked before its own start step has run.
    if (Controller2D* c = controller2D.get()) c->CalculateRaySpacing();
}

void PlatformController::Update() {
    UpdateRaycastOrigins();
    CheckForActivate();
    if (!active) return;
    Vector2 move = CalculatePlatformMovement() + manualMove;
    UpdateOverride(move);
    // lastAttemptedMove keeps the wanted step before walls shorten it; lastMove below is the step
    // really taken.
    lastAttemptedMove = move;
    if (Controller2D* c = controller2D.get()) move = c->GetPotentialMove(move + addedMoveAmount);
    lastMove = move;
    CalculatePassengerMovement(move);
    // Bodies in the platform's way go first to make room; those riding on a platform that sinks or
    // slides go after it, once it has moved.
    MovePassengers(true, move.x);
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(move.x, move.y, 0));
    MovePassengers(false, move.x);
    PostMovement();
}

bool PlatformController::ActivationCentre(Vector2& at) const {
    if (activeDistFromPlayer) {
        Player* p = player.get() ? player.get() : Player::Instance.get();
        if (!p) return false;
        at = Position2D(*p);
        return true;
    }
    if (GameCamera* cam = gameCamera.get()) {
        at = Position2D(*cam);
        return true;
    }
    // A level played without the game camera measures from the hero.
    if (Player* p = Player::Instance.get()) {
        at = Position2D(*p);
        return true;
    }
    return false;
}

void PlatformController::CheckForActivate() {
    if (active) return;
    // There is no return here, but the checks below can only turn the platform on, so they cannot
    // undo this.
    if (ingoreActiveDistance) active = true;
    if (activateWhenRidden) {
        for (int i = 0; i < verticalRayCount; ++i) {
            Vector2 origin = raycastOrigins.topLeft +
                             Vector2::right() * (verticalRaySpacing * static_cast<float>(i));
            // The origins lie one skin inside the top edge, so a ray of two skins reaches one skin
            // (1/32 of a unit) above it.
            if (Cast(origin, Vector2::up(), 2 * kSkin, passengerMask)) active = true;
        }
        // A platform that waits for a rider is not woken by distance as well.
        return;
    }
    Vector2 centre;
    if (!ActivationCentre(centre)) return;
    Vector2 d = centre - Position2D(*this);
    // The larger of the two offsets counts, so the active area is a square: with a distance of 8,
    // a centre 8 across and 7 up still wakes the platform.
    if (std::max(std::fabs(d.x), std::fabs(d.y)) <= activateDistance) active = true;
}

Vector2 PlatformController::CalculatePlatformMovement() {
    Vector2 move;
    if (newPassengerDip) Dip(move, newPassenger, false);
    float clock = useUnscaledTime ? Time::unscaledTime : Time::time;
    if (clock < nextMoveTime || !active) return move;
    // The first step after a wait. With no wait time the leave hook still runs, on the update
    // after the arrive hook.
    if (platformWaiting) {
        platformWaiting = false;
        PlatfromLeave();
    }
    bool arrived = false;
    Vector2 target;
    if (circle) {
        float before = engine::mathf::DeltaAngle(circleDegrees - startindDegrees, 0);
        circleDegrees += speed * 90 * Time::deltaTime;
        if (circleDegrees > 360) circleDegrees -= 360;
        if (circleDegrees < 0) circleDegrees += 360;
        float after = engine::mathf::DeltaAngle(circleDegrees - startindDegrees, 0);
        // The sign of the offset from the start angle flips at the start and also half a turn
        // away; the limit of 90 degrees rules out the far side. At speed 1 and a frame of 0.02 s
        // the step is 1.8 degrees, so from 1 degree short it ends 0.8 past and counts as an
        // arrival. Without a wait time the circle has no arrivals.
        if (std::fabs(before) < 90 && waitTime > 0 && Sign(after) != Sign(before)) {
            // Stopping one degree beyond the start, in the direction of travel, keeps the next
            // step from crossing the start again.
            circleDegrees = startindDegrees + Sign(speed);
            arrived = true;
        }
        target = GetPointOnCircle(centerPt, circleDegrees, radius);
    } else {
        int n = static_cast<int>(globalWaypoints.size());
        if (n == 0) return move;
        // Brings any index into 0 to n - 1, negative ones too: with three waypoints, -1 becomes 2.
        fromWaypointIndex = ((fromWaypointIndex % n) + n) % n;
        int to = (fromWaypointIndex + 1) % n;
        Vector2 a = globalWaypoints[static_cast<size_t>(fromWaypointIndex)];
        Vector2 b = globalWaypoints[static_cast<size_t>(to)];
        float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        // Dividing by the leg's length keeps the speed in units per second whether the waypoints
        // are near or far apart.
        percentBetweenWaypoints += dt * speed / Vector2::Distance(a, b);
        // Taken before the percentage is reset below, so the arriving step is still aimed at the
        // end of the leg. What ran over 1 is dropped, not carried into the next leg.
        float eased = engine::mathf::Clamp01(CurveWaypointPercent(percentBetweenWaypoints));
        if (percentBetweenWaypoints >= 1) {
            percentBetweenWaypoints = 0;
            ++fromWaypointIndex;
            // Skips the leg back from the last waypoint: the next target lies on the first leg, so
            // the platform jumps there in one step.
            if (dontLoopBack && fromWaypointIndex >= n - 1) fromWaypointIndex = 0;
            // Going back is done by turning the list round: after A, B, C the list reads C, B, A
            // and the index starts at 0 again. A cyclic path keeps its order, and the modulo above
            // supplies the leg from the last waypoint to the first.
            if (!cyclic && fromWaypointIndex >= n - 1) {
                fromWaypointIndex = 0;
                std::reverse(globalWaypoints.begin(), globalWaypoints.end());
            }
            // Update tested the flag earlier in the frame, so the step onto the waypoint is still
            // carried out.
            if (deactivateAfterCycle) active = false;
            arrived = true;
        }
        target = a + (b - a) * eased;
    }
    if (arrived) {
        nextMoveTime = clock + waitTime;
        platformWaiting = true;
        PlatfromArrive();
    }
    // Measured from where the platform really is, so a step that a wall cut short is made up later
    // and the platform does not drift off its path.
    return move + (target - Position2D(*this));
}

Vector2 PlatformController::GetPointOnCircle(Vector2 center, float angle, float radius) {
    // Sine gives x and cosine gives y, so the angle grows clockwise from the top: at 90 degrees
    // with radius 2 the point is 2 to the right of the centre.
    float r = angle * engine::mathf::Deg2Rad;
    return center + Vector2(std::sin(r), std::cos(r)) * radius;
}

std::vector<Vector3> PlatformController::GetWaypointsV3() const {
    std::vector<Vector3> out;
    out.reserve(globalWaypoints.size());
    // The order is the present direction of travel, since a path that runs back and forth reverses
    // its list at each end.
    for (Vector2 p : globalWaypoints) out.emplace_back(p.x, p.y, 0);
    return out;
}

float PlatformController::SinWave(float amplitude, float frequency, float time) {
    // The frequency acts as half a period in seconds: with 2, the wave peaks at 1, crosses zero at
    // 2 and is back at its start at 4.
    return std::sin(engine::mathf::PI * time / frequency) * amplitude;
}

void PlatformController::Dip(Vector2& moveAmount, bool isNewPassenger, bool useDipDelay) {
    if (isNewPassenger && !dipStarted) {
        newPassenger = false;
        dipStarted = true;
        // A negative delay starts the timer below zero, and nothing sinks until it gets there:
        // -0.2 holds the dip back for 0.2 seconds.
        dipTimer = useDipDelay ? dipDelay : 0;
        if (engine::GameObject* p = dipParticle.get())
            engine::Instantiate(*p, transform().position())->transform().SetParent(&transform());
        if (dipSound && InCameraView(0)) PlaySound(dipSound);
    }
    if (!dipStarted) return;
    dipTimer += Time::deltaTime;
    if (dipTimer < 0) return;
    dipTimer = std::min(dipTimer, dipTime);
    // Half a sine wave: with the default values the platform is 0.15 down at 0.165 seconds and
    // level again at 0.33.
    moveAmount.y -= dipDistance * std::sin(engine::mathf::PI * dipTimer / dipTime);
    // The exact comparison holds because min above returns dipTime itself once the timer has
    // reached it.
    if (dipTimer == dipTime) dipStarted = false;
}

void PlatformController::TrackNewPassengers() {
    int count = NumPassengers();
    // Compares counts, not bodies: going from 1 to 2 sets the flag and staying at 2 clears it,
    // while one body replacing another goes unnoticed. Pushed bodies count too.
    newPassenger = lastPassengerCount < count;
    lastPassengerCount = count;
}

bool PlatformController::InCameraView(float expand) const {
    GameCamera* cam = gameCamera.get();
    // Without the game camera nothing is culled.
    if (!cam) return true;
    return cam->GetCamBounds2D(expand).Contains2D(Position2D(*this));
}

void PlatformController::CalculatePassengerMovement(Vector2 moveAmount) {
    passengerMovement.clear();
    // Out of view the list stays empty, so nobody is carried, and a platform with
    // deactiveWhenNotRidden goes inactive.
    if (!InCameraView(3)) return;
    std::vector<const engine::GameObject*>& taken = *taken_;
    taken.clear();
    // Several rays can hit one wide body, and a body may be met on more than one side; the first
    // accepted hit decides how it moves. A hit refused for a cloud is not recorded, so a later ray
    // may still take that body.
    auto take = [&](const RaycastHit2D& hit) {
        if (!hit) return false;
        const engine::GameObject* go = hit.gameObject();
        if (std::find(taken.begin(), taken.end(), go) != taken.end()) return false;
        if (cloud && CloudShouldContinue(hit, moveAmount)) return false;
        taken.push_back(go);
        return true;
    };
    float dirX = Sign(moveAmount.x);
    float dirY = Sign(moveAmount.y);

    if ((moveAmount.y > 0 || (moveAmount.y < 0 && !cloud)) && verticalRayCount > 0) {
        float length = std::fabs(moveAmount.y) + kSkin;
        Vector2 base = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        for (int i = 0; i < verticalRayCount; ++i) {
            Vector2 origin = base + Vector2::right() * (verticalRaySpacing * static_cast<float>(i));
            RaycastHit2D hit = Cast(origin, Vector2::up() * dirY, length, passengerMask);
            if (!take(hit)) continue;
            // The gap is closed before the body is pushed: rising 0.1 under a body 0.02 above the
            // edge moves it 0.08. A body on top also gets the sideways part, one pressed from
            // above does not.
            Vector2 push(dirY == 1 ? moveAmount.x : 0,
                         moveAmount.y - (hit.distance - kSkin) * dirY);
            passengerMovement.emplace_back(hit.gameObject(), push, dirY == 1, true, false);
        }
    }
    if (moveAmount.x != 0 && !cloud && horizontalRayCount > 0) {
        float length = std::fabs(moveAmount.x) + kSkin;
        Vector2 base = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        for (int i = 0; i < horizontalRayCount; ++i) {
            Vector2 origin = base + Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
            RaycastHit2D hit = Cast(origin, Vector2::right() * dirX, length, passengerMask);
            if (!take(hit)) continue;
            // The small downward part makes y negative, so a side push also passes the first
            // condition of the crush test in MovePassengers.
            Vector2 push(moveAmount.x - (hit.distance - kSkin) * dirX, -kSkin);
            passengerMovement.emplace_back(hit.gameObject(), push, false, true, true);
        }
    }
    // Riders on a platform that sinks or moves level. They take the whole step with no gap taken
    // off, and go after the platform.
    if ((dirY == -1 || (moveAmount.y == 0 && moveAmount.x != 0)) && verticalRayCount > 0) {
        for (int i = 0; i < verticalRayCount; ++i) {
            Vector2 origin = raycastOrigins.topLeft +
                             Vector2::right() * (verticalRaySpacing * static_cast<float>(i));
            RaycastHit2D hit = Cast(origin, Vector2::up(), 2 * kSkin, passengerMask);
            if (!take(hit)) continue;
            passengerMovement.emplace_back(hit.gameObject(), moveAmount, true, false, false);
        }
    }
    TrackNewPassengers();
}

bool PlatformController::CloudShouldContinue(const RaycastHit2D& hit, Vector2 moveAmount) const {
    // A distance of zero means the ray began inside the body, which is therefore overlapping the
    // platform, not resting on top.
    if (hit.distance == 0) return true;
    engine::GameObject* go = hit.gameObject();
    Player* hero = go ? go->GetComponent<Player>() : nullptr;
    if (!hero) return false;
    // A hero who rises faster than the platform and was not already on one passes through; other
    // bodies are taken.
    return hero->velocity.y > moveAmount.y + 2 * Time::deltaTime && !hero->collisions.onPlatform;
}

bool PlatformController::SortPassengerByX(const PassengerMovement& a,
                                          const PassengerMovement& b) const {
    engine::GameObject* ga = a.transform.get();
    engine::GameObject* gb = b.transform.get();
    float xa = ga ? ga->transform().position().x : 0;
    float xb = gb ? gb->transform().position().x : 0;
    // The body furthest along the direction of travel comes first, so those behind do not run into
    // it: moving right, x = 3 goes before x = 2. The comparison is strict, as sorting requires,
    // and a body that is gone counts as x = 0.
    return _platXMoveDir < 0 ? xa < xb : xa > xb;
}

RaycastController* PlatformController::PassengerBody(engine::GameObject& go) {
    auto it = passengerDictionary.bodies.find(&go);
    // An entry is only good for the object it was made for (an address may be reused).
    if (it != passengerDictionary.bodies.end() && it->second.owner.get() == &go)
        return it->second.body.get();
    RaycastController* body = go.GetComponent<RaycastController>();
    // A missing body is stored as well, so one added to the object later is not noticed while this
    // entry stands.
    passengerDictionary.bodies[&go] = CachedBody{&go, body};
    return body;
}

void PlatformController::PlaySound(const Sound& clip) {
    if (!clip) return;
    if (AudioManager* a = am.get()) a->Play(clip, 1, 0, 0, 1, false, -1, false);
}

void PlatformController::Crush(engine::GameObject& go, RaycastController& body) {
    (void)body;
    Player* hero = player.get();
    bool isHero = hero && &go == &hero->gameObject();
    // With cantHurtPlayer set the hero ends up here too, gets no enemy and leaves unharmed.
    if (!isHero || cantHurtPlayer) {
        // Only an enemy is hurt; the effect is placed by the enemy's facing.
        HeroEnemy* enemy = isHero ? nullptr : go.GetComponent<HeroEnemy>();
        if (!enemy) return;
        enemy->Squish(&transform());
        Vector3 at = go.transform().position();
        if (engine::GameObject* p = crushEnemyParticle.get())
            engine::Instantiate(*p, at + Vector3(enemy->Facing() * 0.25f, 1, 0));
        PlaySound(crushEnemySound);
        return;
    }
    Vector3 at = hero->transform().position();
    hero->Death(false, {at.x + hero->facing * 0.25f, at.y + 1}, false);
    engine::Log::Info("player crushed by: " + gameObject().name);
    PlaySound(crushEnemySound);
}

void PlatformController::MovePassengers(bool beforeMovePlatform, float xDir) {
    playerIsPassenger = false;
    if (sortPassengersInXMoveDir) {
        // Must be set before sorting, because SortPassengerByX reads it. The stable sort keeps
        // bodies with equal x in the order the rays found them.
        _platXMoveDir = Sign(xDir);
        std::stable_sort(passengerMovement.begin(), passengerMovement.end(),
                         [this](const PassengerMovement& a, const PassengerMovement& b) {
                             return SortPassengerByX(a, b);
                         });
    }
    Player* hero = player.get();
    float platformY = transform().position().y;
    for (const PassengerMovement& p : passengerMovement) {
        engine::GameObject* go = p.transform.get();
        if (!go || go == &gameObject()) continue;
        bool isHero = hero && go == &hero->gameObject();
        // Such a hero is neither carried nor reported in playerIsPassenger.
        if (isHero && (!hero->enabled() || hero->state == "easyBubble")) continue;
        if (isHero) playerIsPassenger = true;
        RaycastController* body = PassengerBody(*go);
        if (!body) continue;
        const RaycastController::CollisionInfo& c = body->collisions;
        // The body is being pushed down while it stands on something other than this platform, and
        // the platform is clearly above it. Without the standingOn test a rider on a sinking
        // platform would come closer to counting as crushed. The test precedes the filter below,
        // so it runs in both calls, with the platform's height before and after its move.
        if (p.moveAmount.y < 0 && c.below && c.standingOn.get() != &gameObject() && !cloud &&
            platformY > go->transform().position().y + 0.35f)
            Crush(*go, *body);
        if (p.moveBeforePlatform != beforeMovePlatform) continue;
        body->Move(p.moveAmount, p.standingOnPlatform);
        // A body pushed left has the platform on its right. The flag is set after Move so that it
        // survives if Move rewrites the record.
        if (p.sidePush) {
            if (p.moveAmount.x < 0) body->collisions.right = true;
            if (p.moveAmount.x > 0) body->collisions.left = true;
        }
    }
    // This may already happen in the call before the platform moves; Update still finishes the
    // frame, and the platform stands still from the next one until it is woken again.
    if (deactiveWhenNotRidden && passengerMovement.empty()) active = false;
}
