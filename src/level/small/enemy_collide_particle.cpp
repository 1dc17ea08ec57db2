/*
 * Spawns one copy of the particle for each entry of a body with the tag, and nothing while it
 * stays.
 */
#include "level/small/enemy_collide_particle.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"

using engine::Vector2;

void EnemyCollideParticle::OnTriggerEnter2D(engine::Collider2D& col) {
    if (!col.gameObject().CompareTag(collideTag)) return;
    engine::GameObject* tmpl = particle.get();
    if (!tmpl) return;
    const Vector2 other(col.transform().position()), self(transform().position());
    // With the body at x 4 and this object at 0, the particle appears at 3.
    const Vector2 at = other + (self - other) * 0.25f;
    engine::Instantiate(*tmpl, engine::Vector3(at.x, at.y, 0));
}
