/*
 * Runs a blast's frame: the base collects the colliders within reach and offers each one to the
 * hero test, the enemy test and a per-kind hook, in that order. The kinds differ through virtual
 * functions, which the base calls for the fright, the stun effect and the extra collider handling.
 * `Start` has to find the hero first, because the hero test compares colliders against that stored
 * reference.
 */
#include "level/horns/horn_blast.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "level/springs/spore.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

void HornBlastBase::Start() {
    player = Player::Instance.get();
}

void HornBlastBase::Update() {
    const Vector3 p = transform().position();
    engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kReach,
                                             engine::Physics2D::DefaultRaycastLayers(), *touching_);
    for (engine::Collider2D* c : *touching_) {
        // A handler may destroy the collider, which the raw pointer cannot show, so this reference
        // is tested again before each later handler.
        engine::Ref<engine::Collider2D> col = c;
        PlayerCollide(*c);
        if (col) EnemyCollide(*c);
        if (col) OnCollider(*c);
    }
}

bool HornBlastBase::BlastAhead(const Player& hero) const {
    const float heroX = hero.transform().position().x;
    // With a probe of 0.18 and the hero at x 2 facing right (1), the probe point is 2.18. A blast
    // at 2.5 gives d = 0.32 and counts as ahead; one at 2.1 gives -0.08 and does not.
    const float d = transform().position().x - (heroX + hero.facing * ProbeDistance());
    const float side = d >= 0 ? 1.0f : -1.0f;
    return side == hero.facing;
}

void HornBlastBase::PlayerCollide(engine::Collider2D& col) {
    Player* hero = player.get();
    if (blasingPlayer || !hero || static_cast<engine::Collider2D*>(hero->collider2d.get()) != &col) return;
    // The mark is set before the sparing test, so a hero spared at first contact stays spared by
    // this blast even if his state changes later.
    blasingPlayer = true;
    if (!SparesNobody(*hero)) return;
    Scare(*hero);
}

void HornBlastBase::EnemyCollide(engine::Collider2D& col) {
    const engine::Transform* key = &col.transform();
    Enemy* e = nullptr;
    if (auto it = enemyDictionary.find(key); it != enemyDictionary.end()) e = it->second.get();
    // Reached for a new collider and also for a remembered one whose enemy reference has become
    // null.
    if (!e) e = col.gameObject().GetComponent<Enemy>();
    if (!e) return;
    enemyDictionary[key] = e;
    // Skipping an enemy that is still stunned keeps the sound and the particle from starting again
    // each frame of the overlap.
    if (e->stunTimer > 0) return;
    e->Stun();
    StunSound();
    if (engine::GameObject* tmpl = stunEnemyParticle.get()) {
        const Vector3 at = col.transform().position() + Vector3(0, ParticleHeight(), 0);
        engine::Instantiate(*tmpl, at, engine::Quaternion::Euler(ParticleTilt(), 0, 0),
                            &col.transform());
    }
}

void Horn::Scare(Player& hero) {
    // The small downward move comes before `collisions.below` is read further down, so the choice
    // of state follows the nudge.
    if (workWhenGrounded) hero.Move({0, -0.01f}, false);
    const bool ahead = BlastAhead(hero);
    hero.PlayAnimation(hero.balance, true, 1);
    if (ahead) {
        hero.FlipFacing();
        hero.state = "horn-jump";
    } else {
        hero.state = workWhenGrounded && !hero.collisions.below ? "freakedout" : "horn-jump";
    }
}

void HornV2::Update() {
    // Without a hero this kind skips the whole pass, enemies and spores included.
    if (!player) return;
    HornBlastBase::Update();
}

bool HornV2::SparesNobody(const Player& hero) const {
    // True lets the fright go ahead, despite the name; a dead hero or one in either listed state
    // is left alone.
    return hero.state != "easyBubble" && hero.state != "death" && !hero.dead;
}

void HornV2::Scare(Player& hero) {
    const bool ahead = BlastAhead(hero);
    hero.PlayAnimation(hero.freakout, true, 1);
    if (ahead && !dontAllowDirectionChange) hero.FlipFacing();
    hero.state = "horn-jump2";
}

void HornV2::StunSound() {
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && stunEnemySound)
        am->Play(stunEnemySound, 1, 0, 0, 1, false, -1, false);
}

void HornV2::SporeCollide(engine::Collider2D& col) {
    Spore* s = col.gameObject().GetComponent<Spore>();
    if (!s) return;
    if (s->explodeSpore)
        s->HornSporeExplode();
    else
        s->ForceFloat();
}

void HornV3::Scare(Player& hero) {
    const bool ahead = BlastAhead(hero);
    hero.PlayAnimation(hero.balance, true, 1);
    if (ahead && !dontAllowDirectionChange) hero.FlipFacing();
    hero.state = "horn-jump";
}
