/*
 * Drives a ball from launch to burst. Start turns `shootSpeed` into velocity and looks for a wall
 * around the ball; after that States watches the collision flags and the ball's age. Both kinds of
 * burst go through Explode, whose `exploded_` flag also stops States and Squish from acting
 * afterwards.
 */
#include "level/cannons/enemy_cannonball.h"

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/contact_filter_2d.h"
#include "engine/time/time.h"

using engine::Vector3;

void EnemyCannonball::Start() {
    shrinkColliderBy = 0.4f;
    Enemy::Start();
    gravity *= gravityMod;
    velocity = shootSpeed;
    // The ball's scale, copied from its cannon, mirrors the flight: an x speed of -3 with a scale
    // of -1 becomes 3.
    velocity.x *= transform().localScale().x;
    FindCollisions();
    for (int i = 0; i < colliderCount; ++i) {
        engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
        if (!c || !LayerColliderCheck(*c, "Collide")) continue;
        Explode(true);
        // The ball stays until the frame ends, so its trigger is switched off to keep this burst
        // harmless.
        if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(false);
        break;  // one burst, however much wall the ball started in
    }
}

// Packs the overlapping colliders at the front of `colliders`, leaving out the ball's own; entries
// from `colliderCount` on may be left from an earlier call. No more hits are requested than
// `colliders` can hold, so the writes stay in bounds.
void EnemyCannonball::FindCollisions() {
    colliderCount = 0;
    engine::Collider2D* body = collider2d.get();
    if (!body) return;
    const int n = body->Overlap(engine::ContactFilter2D::NoFilter(), found_,
                                static_cast<int>(colliders.size()));
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = found_[static_cast<size_t>(i)];
        if (&c->gameObject() == &gameObject()) continue;
        colliders[static_cast<size_t>(colliderCount++)] = c;
    }
}

bool EnemyCannonball::LayerColliderCheck(const engine::Collider2D& col2D,
                                         const std::string& layerName) {
    return engine::Layers::LayerToName(col2D.gameObject().layer()) == layerName;
}

void EnemyCannonball::States() {
    if (exploded_) return;
    if (state == "normal" &&
        (collisions.below || collisions.left || collisions.right || collisions.above)) {
        Explode(false);
        return;
    }
    life += engine::Time::deltaTime;
    // Old age removes the ball without an explosion.
    if (life > 5) engine::Destroy(&gameObject());
}

void EnemyCannonball::Explode(bool noDamage) {
    // The ball is only removed at the end of the frame: a second hit before then makes nothing.
    if (exploded_) return;
    exploded_ = true;
    if (engine::GameObject* tmpl = (noDamage ? exlposionNoDamage : exlposion).get()) {
        const Vector3 p = transform().position();
        engine::GameObject* boom = engine::Instantiate(*tmpl, Vector3(p.x, p.y, 0));
        // The burst is turned to suit the surface: flipped under a ceiling, rotated at a wall. If
        // both sides touch, the right one wins because it is set last.
        if (collisions.above) boom->transform().SetLocalScale({1, -1, 1});
        if (collisions.left) boom->transform().SetRotation(engine::Quaternion::Euler(0, 0, -90));
        if (collisions.right) boom->transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    }
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (CameraShake* shake = cam ? cam->shake.get() : nullptr)
        shake->SinShakeCamera({0, 5}, 0.5f, 1, true, true, false);
    engine::Destroy(&gameObject());
}

void EnemyCannonball::Squish(engine::Transform* t) {
    // Tested before Enemy::Squish runs, so a ball that is already finished makes no particle.
    if (dead || frozen || exploded_) return;
    Enemy::Squish(t);
    if (engine::GameObject* tmpl = squishParticle.get()) {
        const Vector3 p = transform().position();
        engine::Instantiate(*tmpl, Vector3(p.x, p.y, 0));
    }
}
