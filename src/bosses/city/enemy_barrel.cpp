/*
 * Turns the contacts reported in collisions into a bounce, a broken block or the end of the
 * barrel. States reads them and passes a side or ceiling hit, or a placed block underfoot, to
 * HitSomething, whose dead flag keeps later frames from breaking more.
 */
#include "bosses/city/enemy_barrel.h"

#include <cmath>

#include "bosses/sequencer/boss_moves.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/time.h"
#include "tools/removers/breakable_object.h"

void EnemyBarrel::Awake() {
    shrinkColliderBy = 0.6f;
    Enemy::Awake();
}

void EnemyBarrel::CalculateJumpValues() {
    // Solves a constant-gravity arc from its height and time to the apex. A height of 2.5 scaled
    // by 0.583 is 1.4575, so with 0.4 seconds gravity is about -18.2 and the take-off speed about
    // 7.29. timeToJumpApex must not be zero.
    gravity = -2 * jumpHeight / (timeToJumpApex * timeToJumpApex);
    jumpVelocity = timeToJumpApex * std::fabs(gravity);
}

void EnemyBarrel::Start() {
    Enemy::Start();
    // Scaled in place, so running this twice would shrink the bounce twice.
    jumpHeight *= valPerTile;
    CalculateJumpValues();
}

void EnemyBarrel::BreakBlock(engine::GameObject* block) {
    if (!block) return;
    if (boss_moves::BreakBlock(block->GetComponent<BreakableObject>(), breakParticle.get()))
        boss_moves::Shake({0, 4}, 0.25f);
}

void EnemyBarrel::BreakOverlapping() {
    engine::BoxCollider2D* body = collider2d.get();
    if (!body) return;
    engine::Bounds b = body->bounds();
    engine::Vector2 centre{b.center.x + velocity.x * engine::Time::deltaTime,
                           b.center.y + velocity.y * engine::Time::deltaTime};
    std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapBoxAll(centre, {b.extents.x * 2, b.extents.y * 2}, 0);
    if (found.size() > 10) found.resize(10);
    for (engine::Collider2D* c : found) {
        engine::GameObject& go = c->gameObject();
        if (go.tag == "Placed Object") BreakBlock(&go);
    }
}

void EnemyBarrel::HitSomething() {
    if (collisions.onSlope || dead || frozen) return;
    // Stopping first makes BreakOverlapping search around the body's present place, with no step
    // ahead added.
    velocity = engine::Vector2::zero();
    BreakOverlapping();
    EnableBody(false);
    dead = true;
    if (!removing_) {
        removing_ = true;
        RemoveAfterDeath(-0.5f);
    }
}

void EnemyBarrel::States() {
    if (state == "normal") {
        velocity.x = facing * speed;
        if (collisions.below) {
            velocity.y = jumpVelocity;
            if (bounceSound) PlaySound(bounceSound);
        }
        if (collisions.left || collisions.right || collisions.above) HitSomething();
    }
    if (!dead) {
        if (engine::GameObject* under = collisions.standingOn.get(); under && under->tag == "Placed Object") {
            BreakBlock(under);
            HitSomething();
        }
    }
    GameManager* g = gm.get();
    GameCamera* cam = g ? g->cam.get() : nullptr;
    if (cam && transform().position().y < cam->transform().position().y - 7) engine::Destroy(&gameObject());
}
