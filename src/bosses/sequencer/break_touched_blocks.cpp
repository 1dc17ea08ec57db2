/*
 * Turns trigger contacts with objects tagged "Placed Object" into broken blocks. With a
 * `bossBehavior` set, the break goes through it, and the impact effect, self-destruction and
 * `justBroke` of the local `BreakBlock` are left out. The camera shake and the `HitBrick` call
 * come after either path.
 */
#include "bosses/sequencer/break_touched_blocks.h"

#include "bosses/sequencer/boss_moves.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "tools/removers/breakable_object.h"

using engine::Vector3;

void BreakTouchedBlocks::Start() {
    gm = GameManager::Instance.get();
}

void BreakTouchedBlocks::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    if (!go.CompareTag("Placed Object")) return;
    auto* bo = go.GetComponent<BreakableObject>();
    if (!bo) return;
    if (BossSceneBehavior* b = bossBehavior.get())
        b->BreakBlock(bo);
    else
        BreakBlock(bo);
    // Setting either value to zero turns the shake off.
    if (shakeVal > 0 && shakeTime > 0) boss_moves::Shake({0, shakeVal}, shakeTime);
    if (auto* sub = dynamic_cast<BrickHitBoss*>(subBoss.get())) sub->HitBrick();
}

void BreakTouchedBlocks::BreakBlock(BreakableObject* bo) {
    // Only a live block that may break goes; the debris template changes nothing about that.
    if (!bo || bo->destroyRequested() || bo->gameObject().destroyRequested() || !bo->breakable)
        return;
    // Both positions are read before the break, since the block is destroyed by the next call and
    // the impact effect still needs them.
    Vector3 at = bo->transform().position();
    Vector3 here = transform().position();
    boss_moves::BreakBlock(bo, breakParticle.get());
    if (engine::GameObject* impact = impactParticle.get()) {
        // Seven tenths of the way from the block to this object: a block at x 0 and a trigger at x
        // 10 put the effect at x 7.
        Vector3 p = at + (here - at) * 0.7f;
        engine::Instantiate(*impact, Vector3(p.x, p.y, 0), engine::Quaternion::identity());
    }
    if (dieIfCollide) {
        if (engine::GameObject* fx = selfDestructParticle.get())
            engine::Instantiate(*fx, here, engine::Quaternion::identity());
        engine::Transform* parent = transform().parent();
        // With `killParent` set but no parent, the object destroys itself instead.
        engine::Destroy(killParent && parent ? &parent->gameObject() : &gameObject());
        if (AudioManager* a = gm ? gm->am.get() : nullptr; a && explodeSound)
            a->Play(explodeSound, 1, 0, 0, 1, false, -1, false);
    }
    justBroke = true;
}
