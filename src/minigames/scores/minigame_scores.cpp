/*
 * Holds one table of scores in memory, mirrors it into the save record and draws it through Number
 * objects cloned from a template. Start loads the table before it builds the numbers and hides the
 * panel. AddScore sorts, saves and redraws with a highlight; a following Show(false) opens the
 * panel without redrawing, so that highlight survives, while Show(true) redraws plainly. Once the
 * panel is open, Update waits out a short delay and then takes a release as the signal to hide it
 * and bring back the menu.
 */
#include "minigames/scores/minigame_scores.h"

#include <algorithm>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/frame/panel.h"
#include "minigames/scores/score_effects.h"
#include "text/hud/number.h"

namespace {
constexpr float kRainbowSpeed = 2;
constexpr float kRippleDelay = 0.04f;

GameSaveData* SaveService(const GameManager* gm) {
    return gm ? gm->gameData.get() : nullptr;
}
}  // namespace

void MinigameScores::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MinigameScores::Start() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    gm = GameManager::Instance;
    mgm = MinigameMenu::Instance;
    LoadSavedScores();
    BuildScoreNumbers();
    Hide();
}

// The pointer leads into the live save record, so writing through it changes what the next save
// stores. With null, loading leaves the scores as they are and SaveScores copies nothing.
MinigameScores::Table* MinigameScores::SavedTable() const {
    GameSaveData* save = SaveService(gm.get());
    GameSaveData::GameData* record = save ? save->gameData.get() : nullptr;
    if (!record) return nullptr;
    switch (gameNo) {
        case 0:
            return &record->miniGameScoresA;
        case 2:
            return &record->miniGameScoresC;
        case 3:
            return &record->miniGameScoresD;
        default:
            return nullptr;
    }
}

void MinigameScores::LoadSavedScores() {
    if (const Table* saved = SavedTable()) scores.assign(saved->begin(), saved->end());
    // Pads with zeros or cuts to ten, so the list has its full length even when nothing was
    // loaded.
    scores.resize(kEntries, 0);
}

void MinigameScores::SaveScores() {
    if (Table* saved = SavedTable())
        std::copy_n(scores.begin(), std::min(scores.size(), kEntries), saved->begin());
    // Runs for tables without a saved slot too, as long as there is a save service.
    if (GameSaveData* save = SaveService(gm.get())) save->SaveSettings();
}

void MinigameScores::BuildScoreNumbers() {
    engine::GameObject* entry = highScoreNumber.get();
    if (!entry) {
        engine::Log::Error("score table \"" + gameObject().name + "\" has no highScoreNumber");
        return;
    }
    for (size_t i = 0; i < kEntries; ++i) {
        // With the defaults the rows run from y = 2.5 down in steps of 0.75, the tenth at -4.25.
        const float y = highScoreYStart - static_cast<float>(i) * highScoreSpacing;
        engine::GameObject* copy = engine::Instantiate(*entry, engine::Vector3{0, y, 0});
        copy->transform().SetParent(&transform(), true);
        // A copy without a Number adds no entry, so scoreNums can be shorter than the table;
        // DisplayScores checks both lengths.
        if (Number* n = copy->GetComponent<Number>()) scoreNums.emplace_back(n);
    }
}

int MinigameScores::HighlightedEntry(const std::vector<int32_t>& table, int32_t newScore) {
    auto it = std::find(table.begin(), table.end(), newScore);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

void MinigameScores::AddScore(int32_t newScore) {
    std::vector<int32_t> list = scores;
    engine::Log::Info("ARRAY TO LIST: " + std::to_string(list.size()));
    list.push_back(newScore);
    // The new score was appended last and the sort is stable, so it lands below older equal
    // scores. The comparison must stay strict, as the sort requires.
    std::stable_sort(list.begin(), list.end(), &MinigameScores::SortByScore);
    // A score too low for the table is itself the eleventh and drops out here. It then lights
    // nothing, unless an entry that stayed has the same value.
    if (list.size() > kEntries) list.erase(list.begin() + kEntries);
    list.resize(kEntries, 0);
    scores = std::move(list);
    SaveScores();
    DisplayScores(true, newScore);
}

void MinigameScores::DisplayScores(bool newScore, int32_t newScoreNum) {
    for (const auto& ref : scoreNums)
        if (Number* n = ref.get(); n && !n->notEnabled) n->Disable();
    const int lit = newScore ? HighlightedEntry(scores, newScoreNum) : -1;
    for (size_t i = 0; i < scoreNums.size() && i < scores.size(); ++i) {
        Number* n = scoreNums[i].get();
        if (!n) continue;
        n->number = n->maxNumber = scores[i];
        n->Enable();
        const float length = static_cast<float>(std::to_string(scores[i]).size());
        engine::Vector3 p = n->transform().localPosition();
        // Half the width to the left of x = 0 centres the number: four digits at a numPixSize of
        // 16 are 2 units wide and start at x = -1.
        n->transform().SetLocalPosition({-0.5f * length * n->numPixSize / 32, p.y, p.z});
        if (static_cast<int>(i) == lit) Highlight(*n);
    }
}

void MinigameScores::Highlight(Number& entry) {
    const auto digits = entry.GetDigits();
    for (size_t j = 0; j < digits.size(); ++j) {
        engine::GameObject* digit = digits[j].get();
        if (!digit) continue;
        digit->AddComponent<ColorRainbow>()->Speed = kRainbowSpeed;
        // The wait grows by 0.04 s per digit, so the fourth starts 0.12 s after the first and the
        // hop runs through the number. Setup takes the digit's present position as its floor, so
        // the digits must be in place by now.
        digit->AddComponent<ScoreBounce>()->Setup(static_cast<float>(j) * kRippleDelay);
    }
}

void MinigameScores::Update() {
    if (hidden) return;
    noninterractTimer -= engine::Time::deltaTime;
    // Releases during the first moments after Show are ignored.
    if (noninterractTimer >= 0) return;
    if (!MinigamePanelReleased(im.get(), playerInputs)) return;
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(leaveScoreScreenSound, 1, 0, 0, 1, false, -1, false);
    Hide();
    if (MinigameMenu* m = mgm.get()) m->Show(false);
}

void MinigameScores::Show(bool display) {
    // When the helper returns false, neither the delay restarts nor the numbers are redrawn.
    if (!minigame_panel::Show(transform(), hidden)) return;
    noninterractTimer = nonInterractDelay;
    if (display) DisplayScores(false, 0);
}

void MinigameScores::Hide() {
    minigame_panel::Hide(transform(), hidden);
}
