// The four deaths and the removal that follows each.
#include "core/audio/audio_manager.h"
#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

using engine::Vector2;

void Enemy::Squish(engine::Transform* t) {
    (void)t;
    // A repeated stomp, or one on a frozen enemy, stops here, so the clip, the sound and the
    // removal aren't started again.
    if (dead || frozen) return;
    PlayAnim(squishClip);
    velocity = Vector2::zero();
    PlaySound(squishSound);
    EnableBody(false);
    dead = true;
    RemoveAfterDeath(0);
}

// Tests neither dead nor frozen, so it also kills a frozen enemy, and without the clip and sound
// of a squish.
void Enemy::KillEnemy() {
    EnableBody(false);
    dead = true;
    RemoveAfterDeath(0);
}

void Enemy::SlopeSlideDeath() {
    if (dead || frozen) return;
    dead = true;
    if (engine::SpriteRenderer* s = sr.get()) s->flipY = true;
    EnableBody(false);
    noCollisions = true;
    velocity = Vector2::zero();
    RemoveAfterDeath(0.5f);
}

// Doesn't go through RemoveAfterDeath: the hit particle shows at once, and SmashRoutine spawns the
// second particle and destroys the object after the hitstop.
void Enemy::SmashInto(float hitstop) {
    if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(false);
    state = "none";
    velocity = Vector2::zero();
    useGravity = false;
    Spawn(hitParticle, Vector2(transform().position()) + Vector2(0, 0.33f));
    PlaySound(squishSound);
    StartRoutine(SmashRoutine(hitstop));
}

engine::Routine Enemy::SmashRoutine(float hitstop) {
    co_await engine::WaitForSeconds(hitstop);
    Spawn(smashedIntoParticle, transform().position());
    engine::Destroy(&gameObject());
}

void Enemy::RemoveAfterDeath(float addedTime) {
    StartRoutine(RemovalRoutine(addedTime));
}

engine::Routine Enemy::RemovalRoutine(float addedTime) {
    // Half a second is the base delay: a squish passes 0 and waits 0.5 s, a slope slide passes 0.5
    // and waits 1 s.
    co_await engine::WaitForSeconds(addedTime + 0.5f);
    Spawn(finalDeathParticle, Vector2(transform().position()) + Vector2(0, 0.25f));
    engine::Destroy(&gameObject());
}
