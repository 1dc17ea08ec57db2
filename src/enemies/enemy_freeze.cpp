// Freezing into a breakable block and thawing, and the stun.
#include <cmath>

#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_links.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

void Enemy::Freeze(bool water) {
    // Refusing an enemy that is already frozen also protects the saved state: a second pass would
    // store "Collide" as the original layer and the snapped box as the original size.
    if (dead || frozen || (water && !freezeWithWater)) return;
    frozen = true;
    PlayAnim(frozenClip);
    Spawn(freezeParticle, transform().position());
    PlaySound(freezeSound);

    enemy_links::SetBreakable(gameObject(), true);
    velocity = Vector2::zero();
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->isTrigger = false;

    engine::GameObject& go = gameObject();
    originalLayer = engine::Layers::LayerToName(go.layer());
    go.SetLayer(engine::Layers::NameToLayer("Collide"));
    go.tag = "Breakable";

    engine::BoxCollider2D* body = collider2d.get();
    if (!snapFrozenSize || !body) return;
    Vector2 size = body->size();
    // The bounds hold a centre and half sizes, hence the halving; Unfreze reads the full size back
    // through size().
    preFrozenBrounds = {{body->offset().x, body->offset().y, 0}, {size.x / 2, size.y / 2, 0}};
    float g = gm ? gm->gridSize : 0.5f;
    // Rounds down to whole cells: with a 0.5 grid, a 0.9 by 1.2 body becomes 0.5 by 1.0. The
    // offset of half the height then puts the bottom edge at the object's origin.
    Vector2 snapped(std::floor(size.x / g) * g, std::floor(size.y / g) * g);
    body->SetSize(snapped);
    body->SetOffset({0, snapped.y / 2});
}

void Enemy::Frozen() {
    // With a freezeTime of zero or less no countdown runs, and this method doesn't thaw the enemy.
    if (freezeTime <= 0) return;
    if (!frozenTimerStarted) {
        frozenTimer = freezeTime;
        frozenTimerStarted = true;
    }
    frozenTimer -= engine::Time::deltaTime;
    // In the last second the block shakes as a warning, moving by shakeDir / 16 and changing side
    // on each call.
    if (frozenTimer < 1) {
        engine::Transform& t = transform();
        t.SetPosition(t.position() + Vector3(shakeDir / 16, 0, 0));
        shakeDir = -shakeDir;
    }
    if (frozenTimer < 0) {
        // Cleared so that the next freeze loads the full freezeTime again.
        frozenTimerStarted = false;
        Unfreze();
    }
}

void Enemy::Unfreze() {
    PlayAnim(defaultClip);
    Spawn(freezeParticle, transform().position());
    PlaySound(freezeSound);
    engine::BoxCollider2D* body = collider2d.get();
    if (snapFrozenSize && body) {
        body->SetOffset({preFrozenBrounds.center.x, preFrozenBrounds.center.y});
        Vector3 size = preFrozenBrounds.size();
        body->SetSize({size.x, size.y});
    }
    enemy_links::SetBreakable(gameObject(), false);
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->isTrigger = true;
    engine::GameObject& go = gameObject();
    int layer = engine::Layers::NameToLayer(originalLayer);
    // A negative index means the saved name matches no layer; the object then keeps its present
    // one.
    if (layer >= 0) go.SetLayer(layer);
    go.tag = "Enemy";
    frozen = false;
}

// Switches the trigger off, where Freeze leaves it on but solid. Another stun sets the timer back
// to 3 instead of adding to it.
void Enemy::Stun() {
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(false);
    stunTimer = 3;
}
