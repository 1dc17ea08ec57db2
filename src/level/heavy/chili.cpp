/*
 * Passes the chili's game object to the hero when the entering collider sits on the hero's own
 * game object.
 */
#include "level/heavy/chili.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "player/hero/player.h"

void Chili::Start() {
    player = Player::Instance.get();
}

void Chili::OnTriggerEnter2D(engine::Collider2D& col) {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (hero && &col.gameObject() == &hero->gameObject()) hero->EatChili(&gameObject());
}
