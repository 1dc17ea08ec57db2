/*
 * Runs the demo's start, its edition-dependent objects, the pause toggle and the closing screen.
 * The small components work through the shared GameManager: DemoMode raises its demo flag before
 * loading the next scene, and DemoFlag later reads it. DemoEnd saves progress once in Start, then
 * plays the closing screen from Update as a state machine, where stage picks the step, stageTime
 * counts the seconds within it and NextStage moves on when the step's time is up.
 */
#include "frontend/title/demo.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/flow/level_results.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "frontend/worldmap/level.h"
#include "text/game_text.h"

namespace {

constexpr const char* kDemoReportSender = "demo";

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Does not clamp t, so callers pass a value already held to 0..1. The depth is set to 0.
engine::Vector3 Lerp2(engine::Vector2 a, engine::Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
}

}  // namespace

void DemoMode::Awake() {
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->demo = true;
        gm->debugMode = false;
    }
}

void DemoMode::Start() {
    engine::SceneManager::Current().LoadScene("Logos");
}

void DemoWorld::Awake() {
    if (GameManager* gm = GameManager::Instance.get()) gm->currentWorld = currentWorld;
}

void DemoFlag::Start() {
    GameManager* gm = GameManager::Instance.get();
    // A missing manager counts as not being the demo, so the object goes. HideDemoButtons below
    // does the reverse and keeps its object unless the save data says newGame.
    if (!gm || !gm->demo) engine::Destroy(&gameObject());
}

void HideDemoButtons::Awake() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->gameData && gm->gameData->newGame) engine::Destroy(&gameObject());
}

void QuitDemo::ButtonActivate() {
    engine::Runtime::Current().RequestQuit();
}

void ExitListener::ExitListen() {
    // The manager and the inputs are looked up here and kept, so the listener works even if they
    // appear after it; until both exist, each call returns early.
    if (!gm) gm = GameManager::Instance;
    GameManager* g = gm.get();
    if (!playerInputs)
        if (InputManager* im = InputManager::Instance.get()) playerInputs = im->playerInputs.get();
    if (!g || g->levelTransitioning || !playerInputs) return;
    // One button both opens the exit dialog and resumes from pause. It is ignored during a level
    // transition and while the feedback menu is open.
    if (!playerInputs->Start.WasPressed() || g->feedbackMenu) return;
    if (!g->pause)
        g->DialogWindow("ExitDialogWindow");
    else
        g->ResumeGame();
}

void DemoEnd::Start() {
    gm = GameManager::Instance;
    GameManager* g = gm.get();
    if (g && g->am && music) g->am->PlayBMG(music, true, 1, true);
    // Parks the buttons at y -5 until their stage in Update moves them. Any of them may be absent.
    for (engine::GameObject* b : {eShop.get(), wishlist.get(), twitter.get(), feedback.get()})
        if (b) b->transform().SetPosition({0, -5, 0});
    if (engine::GameObject* q = quit.get()) q->transform().SetPosition({0, -5, 0});
    Links::Feedback().SendReport("Won", kDemoReportSender);
    SaveLevelCompleted();
}

void DemoEnd::SaveLevelCompleted() {
    GameManager* g = gm.get();
    if (!g) return;
    if (Level* level = lastLevel.get())
        if (g->levelResults) g->levelResults->SaveLevelCompleteData(*level, false);
    // Runs even without a last level or level results, so the game percentage is still saved.
    SaveWorldsCompleted();
}

void DemoEnd::SaveWorldsCompleted() {
    GameManager* g = gm.get();
    GameSaveData* data = g ? g->gameData.get() : nullptr;
    if (!data) return;
    // Adds an eighth to the current slot, 0.5 becoming 0.625, and does so before SaveGame so that
    // the save includes it.
    data->UpdateGamePercent(data->GameCompletePercent(data->currentSlot) + 0.125f);
    data->SaveGame();
    engine::Log::Info("game save complete");
}

void DemoEnd::NextStage(float wait) {
    // The leftover time is dropped, not carried over, so each stage counts from 0. A wait of 0
    // passes on the first call.
    if (stageTime < wait) return;
    ++stage;
    stageTime = 0;
}

void DemoEnd::Spring(engine::GameObject* button, engine::Vector2 goal) {
    if (!button) return;
    const engine::Vector2 start{goal.x, goal.y - 0.3f};
    // The doubled time brings the easing input to 1 after half a second. The clamp holds the
    // button between its start, 0.3 below the goal, and the goal itself.
    button->transform().SetLocalPosition(Lerp2(start, goal, Clamp01(Math::EaseElasticBig(2 * stageTime))));
}

void DemoEnd::Update() {
    stageTime += engine::Time::deltaTime;
    // One stage runs per update, and its body runs again each frame until NextStage advances.
    switch (stage) {
        case 0:
            NextStage(2.5f);
            break;
        case 1: {
            // Reaches 1 at 1.5 seconds, before the stage ends at 1.7, so the last frame puts both
            // objects exactly at their goals. Halfway, at 0.75 seconds, the text is at y 1.25 and
            // the bar at -5.7.
            const float f = Clamp01(stageTime / 1.5f);
            if (engine::GameObject* text = thankYouText.get())
                text->transform().SetLocalPosition(Lerp2({0, 0}, {0, 2.5f}, f));
            if (engine::GameObject* bar = blackbar.get())
                bar->transform().SetLocalPosition(Lerp2({0, -8.2f}, {0, -3.2f}, f));
            NextStage(1.7f);
            break;
        }
        case 2:
            if (GameText* a = greaterAdventureA.get()) a->StartWriting();
            NextStage(0);
            break;
        case 3:
            if (GameText* b = greaterAdventureB.get()) b->StartWriting();
            NextStage(2);
            break;
        case 4: {
            // A store button in the build takes the place of the wishlist one.
            engine::GameObject* button = eShop ? eShop.get() : wishlist.get();
            Spring(button, eShop ? eShopGoalPos : wishlistGoalPos);
            // A missing button shortens the wait to 0.2 seconds, so no long gap appears; stages 5
            // and 6 do the same.
            NextStage(button ? 1 : 0.2f);
            break;
        }
        case 5:
            Spring(feedback.get(), feedbackGoalPos);
            NextStage(feedback ? 1 : 0.2f);
            break;
        case 6:
            Spring(twitter.get(), twitterGoalPos);
            NextStage(twitter ? 1 : 0.2f);
            break;
        case 7:
            // Quit is placed at once, without the spring, and comes last: about 9.2 seconds in
            // when all the other buttons exist. The stage after this one does nothing.
            if (engine::GameObject* q = quit.get())
                q->transform().SetLocalPosition({quitPos.x, quitPos.y, 0});
            NextStage(2);
            break;
        default:
            break;
    }
}
