/*
 * Settles what happens when something tagged "Enemy" enters the cart's hit box while `active` is
 * set. An object without a HeroEnemy component kills the hero unless bubble invincibility holds.
 * One with it is asked first whether it hurts him, and either kills him or goes on to the squish
 * check.
 */
#include "level/cart/mine_cart_player_hitbox.h"

#include "core/input/cheats.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"

void MineCartPlayerHitbox::Start() {
    player = Player::Instance;
    gm = GameManager::Instance;
}

void MineCartPlayerHitbox::OnTriggerEnter2D(engine::Collider2D& col) {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (!active || !hero || hero->state == "easyBubble" || hero->state == "death") return;
    engine::GameObject& other = col.gameObject();
    if (!other.CompareTag("Enemy") || hero->invincible) return;
    engine::Log::Info("Player hit via Cart Hitbox");
    HeroEnemy* e = other.GetComponent<HeroEnemy>();
    if (e && !e->HurtsPlayer()) return;
    const engine::Vector3 p = other.transform().position();
    const engine::Vector2 at{p.x, p.y};
    if (!e) {
        if (!hero->HasBubbleInvincibility()) {
            hero->Death(false, at);
            engine::Log::Info("player killed non-enemy: " + other.name);
        }
        return;
    }
    if (!e->DoesNotHurtPlayer() && !hero->HasBubbleInvincibility()) {
        hero->Death(false, at);
        engine::Log::Info("player killed by enemy: " + other.name);
        if (gm && gm->cheats && gm->cheats->god) e->Squish(nullptr);
        return;
    }
    // Reached when touching the enemy is harmless or the bubble protects him; he must also be
    // falling, so y velocity 0 triggers no squish.
    if (e->SquishTriggeredOnTouch() && hero->velocity.y < 0)
        hero->JumpOnEnemy(dynamic_cast<engine::Component*>(e));
}
