/*
 * Carries out the clicks of the pause and settings menus by setting the game manager's state flags
 * and then calling the manager to resume, retry, leave or open another menu. Resume and retry go
 * through a short routine, during which levelTransitioning stops the menu entries from taking
 * input. The flags are set before the manager call that follows them, and that order should be
 * kept. Without a game manager these clicks do nothing.
 */
#include "frontend/menus/pause_entries.h"

#include "core/flow/level_results.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/platform/preferences.h"

namespace {
constexpr float kResumeDelay = 0.02f;
}

void MenuItemResume::ClickItem() {
    if (!gm) return;
    gm->levelTransitioning = true;
    StartRoutine(ResumeGame());
}

engine::Routine MenuItemResume::ResumeGame() {
    // Real time, because a wait on game time would not end while the game is paused.
    co_await engine::WaitForSecondsRealtime(kResumeDelay);
    // The manager is looked up again, as it may have gone during the wait.
    if (GameManager* g = gm.get()) {
        g->levelTransitioning = false;
        g->ResumeGame();
    }
}

void MenuItemResetToCheckpoint::ClickItem() {
    if (!gm) return;
    gm->levelTransitioning = true;
    StartRoutine(ResumeGame());
}

engine::Routine MenuItemResetToCheckpoint::ResumeGame() {
    co_await engine::WaitForSecondsRealtime(kResumeDelay);
    if (GameManager* g = gm.get()) {
        g->levelTransitioning = false;
        // Marked as a gameplay level before resuming; the retry comes last, once the game is no
        // longer held.
        g->gameplayLevel = true;
        g->ResumeGame();
        g->RetryLevel(false);
    }
}

void MenuItemExitCourse::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->pause = false;
    g->gameplayLevel = false;
    g->cursorShouldBeHidden = false;
    // The results are told not to complete the level before ExitLevel starts leaving it.
    if (LevelResults* results = g->levelResults.get()) results->DontCompleteLevel();
    g->tempEasyMode = false;
    g->ExitLevel(false, g->demo ? "Demo World" : "World Select", false);
}

void MenuItemExitGame::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->pause = false;
    g->gameplayLevel = false;
    g->currentWorld.clear();
    g->ExitToTitle("Title Screen");
}

void MenuItemQuit::Start() {
    MenuItem::Start();
    // The base Start has to run first; here it only hides the entry outside gameplay levels or
    // without a manager.
    if (!gm || !gm->gameplayLevel) gameObject().SetActive(false);
}

void MenuItemQuit::ClickItem() {
    if (gm) gm->DialogWindow("ExitDialogWindow");
}

void MenuItemSettings::ClickItem() {
    if (gm) gm->SettingsMenu();
}

void MenuItemExitSettings::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    if (GameSaveData* data = g->gameData.get()) data->SaveSettings();
    // In a minigame the settings came from the minigame's own pause menu.
    const bool minigame = Links::WorldMap().MinigameMenuPresent();
    // A plain level passes (true, false), the map (false, false), and a minigame (false, true)
    // even if gameplayLevel is set.
    g->PauseGame(g->gameplayLevel && !minigame, minigame);
}

void MenuItemGraphics::ClickItem() {
    if (gm) gm->GraphicsMenu();
}

void MenuItemDifficulty::ClickItem() {
    if (gm) gm->DifficultyMenu();
}

void MenuItemLanguage::ClickItem() {
    if (gm) gm->LanguageMenu();
}

void MenuItemPrivacyPolicy::ClickItem() {
    engine::Browser::OpenUrl(url);
}

void GoToTitleScreen::ClickItem() {
    GameManager* g = gm.get();
    if (loading || !g) return;
    // The language is stored before the load starts, so the choice is already in the preferences
    // when the next scene runs.
    engine::Preferences::SetString("language", g->language);
    if (noSceneChangeEffect)
        g->LoadSceneNoEffects(goToScene, false);
    else
        g->LoadLevel(goToScene, pixelate, pixelateIn, 0.2f, true, 0.35f);
    // Not reset here, so later clicks on this entry return at the top.
    loading = true;
}
