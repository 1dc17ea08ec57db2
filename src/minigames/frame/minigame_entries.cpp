/*
 * Turns clicks on menu rows into flags or calls for others to act on. Play raises readyForPlay and
 * the ending entry raises endGameRequest; the card game's manager polls both in its Update and
 * clears them. The start menu's rows pass the ClickOk test first, and those that open something
 * hide the menu last. The ending entry has its own guard, `doing`, instead.
 */
#include "minigames/frame/minigame_entries.h"

#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"

namespace {
constexpr float kEndDelay = 0.02f;

// The pad's pointer follows the rows of a hidden menu: without the hidden test a press during a
// round would set the start flag again, and the next round would begin by itself.
bool ClickOk(const engine::Ref<MinigameMenu>& mgm) {
    return mgm && !mgm->hidden && mgm->ClickOk();
}
}  // namespace

void MinigameMenuPlay::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MinigameMenuPlay::Start() {
    MenuItem::Start();
    mgm = MinigameMenu::Instance;
}

void MinigameMenuPlay::ClickItem() {
    if (!ClickOk(mgm)) return;
    readyForPlay = true;
    mgm->Hide();
}

void MinigameMenuInstructions::Start() {
    MenuItem::Start();
    mgm = MinigameMenu::Instance;
    // An assigned panel wins; the scene is searched only when there is none.
    if (!instructions)
        instructions = engine::World::Current().FindObjectOfType<MinigameInstructions>();
}

void MinigameMenuInstructions::ClickItem() {
    if (!ClickOk(mgm) || !instructions) return;
    instructions->Show();
    mgm->Hide();
}

void MinigameMenuScores::Start() {
    MenuItem::Start();
    mgm = MinigameMenu::Instance;
    scores = MinigameScores::Instance;
}

void MinigameMenuScores::ClickItem() {
    if (!ClickOk(mgm) || !scores) return;
    scores->Show(true);
    mgm->Hide();
}

void MinigameMenuExit::Start() {
    MenuItem::Start();
    mgm = MinigameMenu::Instance;
}

void MinigameMenuExit::ClickItem() {
    GameManager* g = gm.get();
    if (!ClickOk(mgm) || !g) return;
    // The pause, level and cursor flags are reset before ExitLevel, so the next scene does not
    // inherit them from the round.
    g->currentWorld.clear();
    g->pause = false;
    g->gameplayLevel = false;
    g->cursorShouldBeHidden = false;
    if (LevelResults* results = g->levelResults.get()) results->DontCompleteLevel();
    g->tempEasyMode = false;
    g->ExitLevel(false, g->demo ? "Demo World" : "World Select", !g->demo);
}

void MenuItemEndMinigame::Start() {
    MenuItem::Start();
    mgm = MinigameMenu::Instance;
}

void MenuItemEndMinigame::ClickItem() {
    // A second click during the wait is ignored, so only one routine runs.
    if (doing || !gm) return;
    gm->levelTransitioning = true;
    doing = true;
    StartRoutine(ResumeGame());
}

engine::Routine MenuItemEndMinigame::ResumeGame() {
    co_await engine::WaitForSecondsRealtime(kEndDelay);
    if (MinigameMenu* m = mgm.get()) {
        // Raised before the game resumes, so the request is already waiting when play would
        // continue.
        m->endGameRequest = true;
        m->Show(true);
    }
    // Dropped before ResumeGame: if that closes the pause menu, OnDisable finds nothing left to
    // release.
    doing = false;
    if (GameManager* g = gm.get()) {
        g->levelTransitioning = false;
        g->ResumeGame();
    }
}

void MenuItemEndMinigame::OnDisable() {
    LetGo();
}

void MenuItemEndMinigame::OnDestroy() {
    LetGo();
}

// The pause menu went away during the wait: the routine dies with it, the flag must not.
void MenuItemEndMinigame::LetGo() {
    // Closing the menu without a pending end must leave levelTransitioning alone, as something
    // else may have set it. It also makes the second call harmless when OnDestroy follows
    // OnDisable.
    if (!doing) return;
    doing = false;
    if (GameManager* g = gm.get()) g->levelTransitioning = false;
}
