#include "text/game_message.h"

#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "text/hud.h"

void GameMessage::EndMessage() {
    if (GameManager* gm = GameManager::Instance.get()) {
        if (gm->opennedGameMessage.get() == this) gm->opennedGameMessage.reset();
        if (!dontUnpauseOnClose) gm->pause = false;
    }
    if (!dontUnpauseOnClose) {
        engine::Time::timeScale = 1;
        if (HUD* hud = HUD::Instance.get()) hud->Show();
    }
    engine::Destroy(&gameObject());
}
