#include "text/game_message.h"

#include "core/cursor/game_cursor.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "text/hud.h"

void GameMessage::Start() {
    GameCursor* cursor = GameCursor::Instance.get();
    if (remeberIfCursorIsHidden && cursor && cursor->hidden) {
        cursor->ShowCursor();
        cursorHidden = true;
    }
}

void GameMessage::EndMessage() {
    if (GameManager* gm = GameManager::Instance.get()) {
        if (gm->opennedGameMessage.get() == this) gm->opennedGameMessage.reset();
        if (!dontUnpauseOnClose) gm->pause = false;
    }
    if (!dontUnpauseOnClose) {
        engine::Time::timeScale = 1;
        if (HUD* hud = HUD::Instance.get()) hud->Show();
    }
    if (doGanbare) Links::Hero().Cheer();
    if (cursorHidden)
        if (GameCursor* cursor = GameCursor::Instance.get()) cursor->HideCursor();
    cursorHidden = false;
    engine::Destroy(&gameObject());
}
