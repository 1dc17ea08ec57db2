/*
 * Scales the arrow by its own clock and leaves its puff to the hero: `time` gains 4 a second, so
 * 0.1 seconds is 0.4 of the way from startSize to endSize.
 */
#include "level/buttons/turn_around_icon.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

void TurnAroundIcon::Update() {
    time += 4 * engine::Time::unscaledDeltaTime;
    float s = startSize + (endSize - startSize) * std::min(time, 1.0f);
    transform().SetLocalScale({s, s, 1});
}

void TurnAroundIcon::OnDisable() {
    engine::GameObject* puff = dieParticle.get();
    Player* hero = Player::Instance.get();
    // There is no puff when the hero is going too, as it would be parented to him.
    if (!puff || puff->destroyRequested() || !hero || hero->gameObject().destroyRequested()) return;
    engine::Vector3 at = transform().position() + engine::Vector3(-0.05f, 0.06f, 0);
    engine::GameObject* made = engine::Instantiate(*puff, at);
    made->transform().SetParent(&hero->transform(), true);
}
