/*
 * Runs a message window through fixed phases: waiting, opening wipe, writing, timed stay, closing
 * wipe and end. Awake chooses the text; Step then moves on through messageStarted, messageOpen and
 * messageClosing, with one timer shared by the phases. StartMessage pauses the game and registers
 * the window with the game manager, and EndMessage undoes both. The tutorial variants only change
 * when readyToDisplay holds.
 */
#include "text/game_message.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/movers/stay_on_object_xy.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "text/hud.h"
#include "text/localized_text_parser.h"
#include "text/writer/cutscene_text.h"

void GameMessage::Awake() {
    if (engine::SpriteRenderer* bg = messageBg.get()) bg->SetEnabled(false);
    gm = GameManager::Instance.get();
    if (textFile.empty()) {
        engine::Log::Error("MISSING LOCALIZED TEXT FOR: " + gameObject().name);
    } else {
        const LocalizedTextMap records = LocalizedTextParser::Parce(textFile);
        // A key the file lacks leaves the string already set on the component.
        auto take = [&](const std::string& key, std::string& into) {
            auto it = records.find(key);
            if (it != records.end()) into = it->second;
        };
        take(textKey, message);
        take(textKeyMouse, mouseModMessage);
        take(textKeyTouch, touchModMessage);
    }
    if (CutsceneText* writer = text.get()) {
        const GameManager* g = gm.get();
        std::string chosen;
        if (alternateMessageForMouseMode && g && g->mouseMode) chosen = mouseModMessage;
        // Touch is tested after mouse and so wins when both apply. An empty variant falls back to
        // the plain message below.
        if (g && g->touchMode && !g->dpadMode) chosen = touchModMessage;
        if (chosen.empty()) chosen = message;
        // Without a text file the writer keeps the text it has.
        if (!textFile.empty()) writer->text = chosen;
    }
    if (!spriteMask) spriteMask = GetComponent<engine::SpriteMask>();
    // A cutoff of 1 is the closed state of the wipe; Step opens the window by bringing it down to
    // 0.
    SetCutoff(1);
    if (!showTextOnceKey.empty() && gm) {
        const auto& shown = gm->showTextOnce;
        if (std::find(shown.begin(), shown.end(), showTextOnceKey) != shown.end()) {
            readyToDisplay = false;
            SetEnabled(false);
            engine::Destroy(this);
        }
    }
}

void GameMessage::SetCutoff(float value) {
    if (engine::SpriteMask* mask = spriteMask.get()) mask->alphaCutoff = value;
}

void GameMessage::Start() {
    cursor = GameCursor::Instance.get();
    GameCursor* c = cursor.get();
    // cursorHidden records that this window revealed the cursor, so EndMessage hides it again only
    // in that case.
    if (remeberIfCursorIsHidden && c && c->hidden) {
        c->ShowCursor();
        cursorHidden = true;
    }
}

void GameMessage::Update() { Step(); }

void GameMessage::Step() {
    if (!readyToDisplay) return;
    if (!messageStarted) {
        // A level transition only delays the start; a window that has started is not held by it.
        if (gm && gm->levelTransitioning) return;
        StartMessage();
        return;
    }
    // Unscaled, because StartMessage may have set the time scale to 0 and the wipe would then
    // stand still.
    const float dt = engine::Time::unscaledDeltaTime;
    if (messageClosing) {
        timer += dt;
        const float t = std::min(timer / maskOpenTime, 1.0f);
        SetCutoff(t);
        if (CutsceneText* writer = text.get()) writer->HideTrueFont();
        if (t >= 1) EndMessage();
        return;
    }
    if (!messageOpen) {
        timer += dt;
        const float t = std::min(timer / maskOpenTime, 1.0f);
        // After 0.25 s of a maskOpenTime of 0.5 the cutoff is 0.5. The closing branch above runs
        // the same ramp upwards, from 0 to 1.
        SetCutoff(1 - t);
        if (t >= 1) {
            messageOpen = true;
            // The stay is timed with the same field, so it has to start from 0 again.
            timer = 0;
        }
        return;
    }
    // A window without a writer has nothing to wait for.
    const CutsceneText* writer = text.get();
    if (writer && !writer->complete) return;
    timer += dt;
    // With -1 this never closes the window; it then stays until EndMessage is called from
    // elsewhere.
    if (timer > messageTime && messageTime != -1) {
        messageClosing = true;
        timer = 0;
    }
}

void GameMessage::StartMessage() {
    if (GameManager* g = gm.get()) {
        // Time stops only in gameplay levels, while the pause flag is set in any level.
        if (g->gameplayLevel) engine::Time::timeScale = 0;
        g->pause = true;
    }
    messageStarted = true;
    // Registered only now: a held window ended by the pause button or a dialog before it ever
    // showed would be lost.
    if (GameManager* g = gm.get()) g->opennedGameMessage = this;
    if (CutsceneText* writer = text.get()) writer->StartWriting();
    if (GameManager* g = gm.get()) {
        // An empty key is added too, but Awake looks up only non-empty keys, so it never blocks a
        // window.
        g->showTextOnce.push_back(showTextOnceKey);
        if (openMessageBoxSound)
            if (AudioManager* am = g->am.get())
                am->Play(openMessageBoxSound, 1, 0, 0, 1, false, -1, false);
    }
    if (engine::SpriteRenderer* bg = messageBg.get()) bg->SetEnabled(true);
}

void GameMessage::EndMessage() {
    if (GameManager* g = GameManager::Instance.get()) {
        // SetLinkToMessage may have passed the link to another window; that one must stay
        // registered.
        if (g->opennedGameMessage.get() == this) g->opennedGameMessage.reset();
        if (!dontUnpauseOnClose) g->pause = false;
    }
    // With dontUnpauseOnClose the pause flag, the time scale and the HUD are all left as they are.
    if (!dontUnpauseOnClose) {
        engine::Time::timeScale = 1;
        if (HUD* hud = HUD::Instance.get()) hud->Show();
    }
    if (doGanbare) Links::Hero().Cheer();
    if (cursorHidden)
        if (GameCursor* c = GameCursor::Instance.get()) c->HideCursor();
    cursorHidden = false;
    engine::Destroy(&gameObject());
}

void GameMessage::SetLinkToMessage(GameMessage* other) {
    if (GameManager* g = GameManager::Instance.get()) g->opennedGameMessage = other;
}

void GameMessageTutorialA::Start() {
    const Player* hero = Player::Instance.get();
    if (hero && !hero->checkpointLevel.empty() && careAboutCpLevel) readyToDisplay = false;
}

void GameMessageTutorialB::Update() {
    const Player* hero = Player::Instance.get();
    // Placement comes before Step, so the window is already in position in the frame in which it
    // starts.
    if (hero && !hero->checkpointLevel.empty()) {
        readyToDisplay = true;
        if (StayOnObjectXY* s = stay.get()) {
            s->SetEnabled(true);
            s->Position();
        }
    }
    Step();
}
