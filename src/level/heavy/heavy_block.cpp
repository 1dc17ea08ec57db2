/*
 * Each LateUpdate adds gravity, looks below for things to crush, moves the block and then decides
 * whether it has landed loudly enough for a sound. The order matters, since crushing uses the
 * contact state from before the move and landing the state after it. When the block rides a
 * platform, PostMove passes its displacement on to the bodies above and beside it.
 */
#include "level/heavy/heavy_block.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;

void HeavyBlock::Start() {
    Controller2D::Start();
    player = Player::Instance.get();
    noSelfCollisions = true;
    if (Player* hero = player.get()) gravity = hero->gravity;
    // One step of gravity and a move at once, so the block has tested for ground before its first
    // LateUpdate.
    GravityStep();
    Move(velocity * Time::deltaTime, false);
}

void HeavyBlock::GravityStep() {
    // On the ground the speed restarts from zero but still gets one step of gravity, so the block
    // keeps pressing down and does not build up speed while resting.
    velocity.y = (collisions.below ? 0 : velocity.y) + gravity * Time::deltaTime;
}

void HeavyBlock::LateUpdate() {
    const float y = transform().position().y;
    const engine::Transform* view = nullptr;
    if (engine::Camera* cam = engine::Camera::main()) view = &cam->transform();
    GameManager* gm = GameManager::Instance.get();
    if (!view && gm && gm->cam) view = &gm->cam->transform();
    // Returning this early freezes the speed and the sound countdown too, so a sleeping block
    // resumes where it stopped.
    if (view && y < view->position().y - belowCameraDeactivate) return;
    GravityStep();
    if (Time::timeScale == 0) {
        if (collisions.below) Move(velocity * Time::unscaledDeltaTime, false);
        return;
    }
    const float dt = Time::deltaTime;
    // Must run before Move, with the same displacement, to catch what lies in the path of this
    // frame's fall.
    if (!collisions.below) Crush(velocity * dt);
    Move(velocity * dt, false);
    if (!collisions.below) readayForSound = true;
    const float now = transform().position().y;
    // Clears the flag until the drop is real: from a last solid height of 3, being at 2.9 is too
    // little for the 0.2 minimum, while 2.5 is enough. The flag has to survive from an airborne
    // frame to the landing frame.
    if (noSoundCountdown > 0 || lastSolidY - now < minFallDist) readayForSound = false;
    if (collisions.below && readayForSound) Land();
    noSoundCountdown -= dt;
    // Updated after the landing test; done earlier, the fall would measure zero on the frame it
    // ends.
    if (collisions.below) lastSolidY = now;
}

void HeavyBlock::Land() {
    readayForSound = false;
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && landSound)
        am->Play(landSound, 1, 0, 0, pitch, false, soundSlot, false);
    if (!shake) return;
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (CameraShake* s = cam ? cam->shake.get() : nullptr)
        s->SinShakeCamera({0, 5}, 0.4f, 1, true, true, false);
}

void HeavyBlock::Crush(Vector2 moveAmount) {
    UpdateRaycastOrigins();
    float rayLength = std::fabs(moveAmount.y) + skinWidth;
    Player* hero = player ? player.get() : Player::Instance.get();
    for (int i = 0; i < verticalRayCount; ++i) {
        const Vector2 origin =
            raycastOrigins.bottomLeft + Vector2{verticalRaySpacing * static_cast<float>(i), 0};
        engine::Physics2D::RaycastNonAlloc(origin, {0, -1}, rayLength, crushMask, scratch_.hits);
        for (const engine::RaycastHit2D& hit : scratch_.hits) {
            engine::GameObject* go = hit.gameObject();
            if (!go || go == &gameObject()) continue;
            if (!collisions.below) {
                if (hero && go == &hero->gameObject()) {
                    const engine::Vector3 p = transform().position();
                    hero->Death(false, {p.x, p.y}, false);
                    engine::Log::Info("player crushed by block: " + gameObject().name);
                    break;
                }
                if (Enemy* e = go->GetComponent<Enemy>()) {
                    e->Squish(&transform());
                    // Squish may leave the enemy alive, so it is killed outright if still not
                    // dead.
                    if (!e->dead) e->KillEnemy();
                }
            }
            // The shorter length applies to the next rays, as this ray's hits are already
            // gathered. Enemies do not shorten it, so one enemy does not hide others.
            if (!go->CompareTag("Enemy")) rayLength = hit.distance;
        }
    }
}

void HeavyBlock::PostMove(Vector2 moveAmount) {
    if (collisions.onPlatform) BecomeAMovingPlatformCarrier(moveAmount);
}

void HeavyBlock::BecomeAMovingPlatformCarrier(Vector2 moveAmount) {
    std::set<const engine::GameObject*> handled;
    // Several rays can hit one body; the set makes sure it is moved once, and the block never
    // moves itself. The same set serves both passes, so a body carried on top is not pushed again
    // from the side.
    handled.insert(&gameObject());
    for (int i = 0; i < verticalRayCount; ++i) {
        const Vector2 origin =
            raycastOrigins.topLeft + Vector2{verticalRaySpacing * static_cast<float>(i), 0};
        engine::Physics2D::RaycastNonAlloc(origin, {0, 1}, 1.0f / 16, pushMask, scratch_.hits);
        for (const engine::RaycastHit2D& hit : scratch_.hits) {
            engine::GameObject* go = hit.gameObject();
            if (!go || !handled.insert(go).second) continue;
            RaycastController* body = go->GetComponent<RaycastController>();
            if (body && !body->collisions.onPlatform) {
                // Set before the move, so a body that reads the flag while moving already counts
                // as riding. A heavy block on top can then carry its own load, using its own hit
                // buffer.
                body->collisions.onPlatform = true;
                body->Move(moveAmount, true);
            }
        }
    }
    if (moveAmount.x == 0) return;
    const float dir = moveAmount.x < 0 ? -1.0f : 1.0f;
    // Rays start on the leading side only, and each takes its nearest hit.
    const Vector2 corner = dir < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    for (int i = 0; i < horizontalRayCount; ++i) {
        const Vector2 origin = corner + Vector2{0, horizontalRaySpacing * static_cast<float>(i)};
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            origin, {dir, 0}, std::fabs(moveAmount.x) + skinWidth, pushMask);
        engine::GameObject* go = hit.gameObject();
        if (!go || !handled.insert(go).second) continue;
        RaycastController* body = go->GetComponent<RaycastController>();
        if (!body) continue;
        const bool bodyStands = static_cast<bool>(body->collisions.standingOn);
        const bool blockStands = static_cast<bool>(collisions.standingOn);
        // Pushes a body only when both it and the block stand on something, or neither does.
        if (bodyStands == blockStands) body->Move(moveAmount, true);
    }
}
