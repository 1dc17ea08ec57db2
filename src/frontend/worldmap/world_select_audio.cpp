/*
 * Makes one clip holder available through Instance and destroys a second one; Start then sets the
 * hero's state to "stop" and plays the map music if its clip is set.
 */
#include "frontend/worldmap/world_select_audio.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "player/hero/player.h"

void WorldSelectAudio::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void WorldSelectAudio::Start() {
    if (Player* hero = Player::Instance.get()) hero->state = "stop";
    GameManager* gm = GameManager::Instance.get();
    if (worldSelectSpace && gm && gm->am) gm->am->PlayBMG(worldSelectSpace, true, 1, true);
}
