/*
 * Reads the best level once at start, then compares each finished game with the copy in topLevel
 * and redraws the caption either way.
 */
#include "minigames/cards/card_game_top_score.h"

#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/platform/log.h"
#include "minigames/cards/card_game_manager.h"
#include "text/game_text.h"
#include "text/localized_text_database.h"

namespace {
// Null when the manager, its save object or the loaded data is absent; reading then gives level 0.
GameSaveData::GameData* Record(const GameManager* gm) {
    GameSaveData* save = gm ? gm->gameData.get() : nullptr;
    return save ? save->gameData.get() : nullptr;
}
}  // namespace

void CardGameTopScore::Start() {
    gm = GameManager::Instance;
    cgm = CardGameManager::Instance;
    GetHighScore();
}

void CardGameTopScore::GetHighScore() {
    const GameSaveData::GameData* record = Record(gm.get());
    const int saved = record ? record->miniGameScoresB : 0;
    engine::Log::Info("top level: " + std::to_string(saved));
    topLevel = saved;
    ShowTopScoreText();
}

void CardGameTopScore::NewScore(int newScore) {
    // Equalling the record writes nothing: with 5 stored, another 5 only redraws, while 6 is
    // saved.
    if (topLevel < newScore) {
        topLevel = newScore;
        SaveScore(newScore);
    }
    ShowTopScoreText();
}

void CardGameTopScore::SaveScore(int level) {
    GameManager* g = gm.get();
    // The record is changed first, so that the save that follows includes the new level.
    if (GameSaveData::GameData* record = Record(g)) record->miniGameScoresB = level;
    if (GameSaveData* save = g ? g->gameData.get() : nullptr) save->SaveSettings();
}

void CardGameTopScore::ShowTopScoreText() {
    GameText* caption = text.get();
    if (!caption) return;
    // Level 0 stands for no record, since games start at level 1.
    if (topLevel == 0) {
        caption->text.clear();
        return;
    }
    std::string words;
    if (LocalizedTextDatabase* db = localizedTextDatabase.get()) {
        db->Reparce();
        words = db->GetText(key);
    }
    caption->text = words + " " + std::to_string(topLevel);
}
