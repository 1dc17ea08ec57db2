/*
 * Launches a falling hero from the trigger callback. Start caches the hero, the game manager and
 * the animator; clip and sound are optional, and the launch happens without them.
 */
#include "level/springs/bouncy_shroom.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "player/hero/player.h"

void BouncyShroom::Start() {
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
    anim = GetComponent<engine::Animator>();
}

void BouncyShroom::OnTriggerEnter2D(engine::Collider2D& col) {
    Player* hero = player.get();
    if (!hero || &col.gameObject() != &hero->gameObject()) return;
    if (hero->state == "easyBubble" || hero->state == "death" || hero->state == "win") return;
    // A hero moving up or level passes through without a bounce.
    if (hero->velocity.y >= 0) return;
    if (engine::Animator* a = anim.get(); a && bounce) a->Play(bounce);
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && bounceSound)
        am->Play(bounceSound, 1, 0, 0, 1, false, -1, false);
    // Replaces the old velocity, so fall height doesn't matter: with the defaults and facing -1 it
    // becomes {-3, 8}.
    hero->velocity = {horizontalBounce * hero->facing, verticalBounce};
    hero->collisions.below = false;
    hero->state = "jump";
}
