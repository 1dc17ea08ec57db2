/*
 * Runs the game's one persistent manager. Awake claims Instance, collects the components beside it
 * and applies video settings; Start fetches the inputs and works out screen sizes; Update counts
 * play time. Menus and windows open through NewMenu, which keeps a single one in currentMenu. The
 * pause flag and the time scale are separate state: PauseGame and ResumeGame change both,
 * DialogWindow only the flag. While cantUnpause is set, those three do nothing.
 */
#include "core/manager/game_manager.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/audio/audio_manager.h"
#include "core/camera/main_camera_point.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/links/links.h"
#include "core/manager/game_platform.h"
#include "core/manager/log_text.h"
#include "core/manager/resource_refs.h"
#include "core/save/game_save_data.h"
#include "engine/math/random.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Log;

namespace {

std::string Hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
    return text;
}

}  // namespace

// LevelMessage is no base of Component, so the cast crosses over to it at run time. The result is
// null when no box is open or the component does not implement LevelMessage.
LevelMessage* GameManager::OpennedGameMessage() const {
    return dynamic_cast<LevelMessage*>(opennedGameMessage.get());
}

void GameManager::SetOpennedGameMessage(engine::Component* message) {
    opennedGameMessage = message;
}

// A 60 Hz screen gets 1 and a 120 Hz screen 2, which both come to 60 frames a second; 144 Hz gets
// 0, no syncing.
int GameManager::VSyncCountForRefreshRate(int hertz) {
    if (hertz < 75) return 1;
    if (hertz < 130) return 2;
    return 0;
}

void GameManager::Awake() {
    // A later copy removes its own object and leaves before touching Instance or any settings, so
    // the first manager keeps its state.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());

    platform = GamePlatform::GetPlatform();
    if (debugSwitchDockedMode) {
        currentSwitchPlayMode = SwitchPlayMode::docked;
        screenScale = 0.96f;
        playModeChange = true;
    }
    snesMode = false;
    touchMode = true;
    showGrid = true;

    int vsync = VSyncCountForRefreshRate(engine::Display::RefreshRate());
    engine::Display::SetVSyncCount(vsync);
    Log::Info("VSYNC set to " + std::to_string(vsync));
    engine::Display::SetTargetFrameRate(static_cast<int>(fps));

    rec = GetComponent<ResourceRefs>();
    am = GetComponent<AudioManager>();
    if (am)
        am->SetupAudioManager();
    else
        Log::Error("GameManager on \"" + gameObject().name + "\": no AudioManager beside it");
    levelResults = GetComponent<LevelResults>();
    transitions = GetComponent<LevelTransitions>();
    cheats = GetComponent<Cheats>();
    pixelUnit = 1.0f / static_cast<float>(pixPerUnit);

    // kRunningInEditor is constantly false, so the set-up below runs whatever debugSkipLoad says.
    if (debugSkipLoad && kRunningInEditor) return;
    SetUpGameData();
    if (kRunningInEditor) gameTag = "developer";
    Log::Info("GameManager Ini Compelte");
    // The mode sets a frame-rate target of 30, 45 or 60 in place of fps. If this is the first use
    // of the device profile, its set-up also changes the vsync count to 0.
    SetVideoSettings(DevicePerformanceUtils::PreferredPerformanceMode());
}

void GameManager::Start() {
    if (InputManager* input = InputManager::Instance.get())
        playerInputs = input->playerInputs.get();
    if (LevelTransitions* t = transitions.get()) {
        // Pixels to world units at 32 pixels per unit, with half the width: 800 by 480 would give
        // 12.5 by 15.
        screenSize = {t->fullResWide.x * 0.5f * 0.03125f, t->fullResWide.y * 0.03125f};
        snesScreenSize = {8, t->fullResWide.y * 0.03125f};
    }
    engine::Time::timeScale = 1;
}

void GameManager::Update() {
    if (!pause) {
        // Slow motion slows this clock but not the one below, which counts real seconds in
        // gameplay levels. Neither advances during a pause.
        gameTime += engine::Time::deltaTime;
        if (gameplayLevel) gameTimeOnPaidLevels_s += engine::Time::unscaledDeltaTime;
    }
    ListenForSmoothingToggle();
    if (debugSwitchDockedMode &&
        (currentSwitchPlayMode == SwitchPlayMode::docked || debugScreenScale)) {
        Log::Info("docked");
        // Keeps later frames from starting another window. OpenScreenScale clears the flag when
        // the scene does not allow the window, so this tries again.
        if (!screenScaleSet) {
            StartRoutine(OpenScreenScale(true));
            screenScaleSet = true;
        }
    }
}

void GameManager::OnApplicationFocus(bool focus) {
    if (focus) return;
    // Android may end an app in the background without notice, so progress is saved as soon as
    // focus goes.
    if (gameData) gameData->SaveGame();
    Log::Info("On unfocus");
}

void GameManager::NewMenu(const std::string& menuLoc, engine::GameObject* menuObj) {
    // The old menu goes before the new one is found: if the template fails to load, no menu is
    // left open.
    if (currentMenu) engine::Destroy(currentMenu.get());
    currentMenu.reset();
    engine::GameObject* source = menuObj;
    if (!source) {
        std::string error;
        source = engine::Runtime::Current().loader().Template(menuLoc, error);
        if (!source) {
            Log::Error("cannot open menu \"" + menuLoc + "\": " + error);
            return;
        }
    }
    currentMenu = engine::Instantiate(*source, MainCameraPoint());
}

void GameManager::PlayPauseSound() {
    if (!am) return;
    am->Play(pauseSound, 1, 0, 0, 1, false, -1, false);
    am->PauseBMG();
}

// inLevel wins if both flags are true. Only the world-map branch raises inPauseMenu.
void GameManager::PauseGame(bool inLevel, bool inMinigame) {
    if (cantUnpause) return;
    if (inLevel) {
        NewMenu("Prefabs/Pause_Menu", rec ? rec->pauseMenu.get() : nullptr);
        // The menu needs the pointer; a cursor the level had hidden comes back on resume.
        if (GameCursor* c = GameCursor::Instance.get(); c && c->hidden) {
            cursorShouldBeHidden = true;
            c->ShowCursor();
        }
    } else if (inMinigame) {
        NewMenu("Prefabs/Pause_Menu_Minigame", rec ? rec->minigamePauseMenu.get() : nullptr);
    } else {
        NewMenu("Prefabs/Pause_Menu_World_Map", rec ? rec->worldMapPauseMenu.get() : nullptr);
        inPauseMenu = true;
    }
    PlayPauseSound();
    pause = true;
    engine::Time::timeScale = 0;
}

void GameManager::ResumeGame() {
    if (cantUnpause) return;
    // PauseGame sets this when it brings back a hidden cursor, so one that was visible before the
    // pause stays visible.
    if (cursorShouldBeHidden)
        if (GameCursor* c = GameCursor::Instance.get()) c->HideCursor();
    cursorShouldBeHidden = false;
    if (currentMenu) engine::Destroy(currentMenu.get());
    currentMenu.reset();
    pause = false;
    engine::Time::timeScale = 1;
    if (am) am->ResumeBMG();
    if (gameData) gameData->SaveSettings();
    inPauseMenu = false;
}

void GameManager::DialogWindow(const std::string& windowName) {
    if (cantUnpause) return;
    // Closing a message box can unpause the game, so it has to happen before pause is set below.
    if (LevelMessage* message = OpennedGameMessage()) message->EndMessage();
    // windowName counts only when no dialogWindow reference is set; a reference takes its place.
    NewMenu(windowName, rec ? rec->dialogWindow.get() : nullptr);
    PlayPauseSound();
    pause = true;
    Links::Text().HideHud();
}

void GameManager::SettingsMenu() {
    // Swaps the open menu for this one and leaves pause and time scale alone, so a paused game
    // stays paused; the four methods below do the same.
    NewMenu("Prefabs/Settings_Menu", rec ? rec->settingsMenu.get() : nullptr);
}

void GameManager::CheatsMenu() {
    NewMenu("Prefabs/Cheats_Menu", rec ? rec->cheatsMenu.get() : nullptr);
}

void GameManager::GraphicsMenu() {
    NewMenu("Prefabs/Graphics_Menu", rec ? rec->graphicsMenu.get() : nullptr);
}

void GameManager::DifficultyMenu() {
    NewMenu("Prefabs/Difficulty_Menu", rec ? rec->difficultyMenu.get() : nullptr);
}

void GameManager::LanguageMenu() {
    NewMenu("Prefabs/Language_Menu", rec ? rec->languageSelectMenu.get() : nullptr);
}

void GameManager::SetSmoothing(bool on) {
    pixelSmoothing = on;
    engine::Preferences::SetInt("pixel smoothing", BoolToInt(on));
}

void GameManager::ListenForSmoothingToggle() {
    if (playerInputs && playerInputs->P.WasPressed()) SetSmoothing(!pixelSmoothing);
}

void GameManager::SetVideoSettings(PerformanceMode mode) {
    switch (mode) {
        case PerformanceMode::ULTRA_LOW:
            pixelSmoothingScale = 0;
            break;
        case PerformanceMode::LOW:
            pixelSmoothingScale = 3;
            engine::Display::SetTargetFrameRate(30);
            break;
        case PerformanceMode::MEDIUM:
            pixelSmoothingScale = 3;
            engine::Display::SetTargetFrameRate(45);
            break;
        case PerformanceMode::HIGH:
            pixelSmoothingScale = 4;
            engine::Display::SetTargetFrameRate(60);
            break;
    }
}

void GameManager::ExitTouchMode() {
    touchMode = false;
    if (GameCursor* c = GameCursor::Instance.get()) c->touchMode = false;
}

namespace {
// The main camera's pixel-perfect output, if the scene has one.
PixelPerfectRenderer* MainOutput() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject().GetComponent<PixelPerfectRenderer>() : nullptr;
}
}  // namespace

void GameManager::DockedMode() {
    // Writes to the renderer only; pixelSmoothingScale keeps its value. HandheldMode does not turn
    // touch mode back on.
    if (PixelPerfectRenderer* ppr = MainOutput()) ppr->pxSmothingScale = 4;
    ExitTouchMode();
}

void GameManager::HandheldMode() {
    if (PixelPerfectRenderer* ppr = MainOutput()) ppr->pxSmothingScale = 3;
}

std::string GameManager::GetSwitchMode() const {
    return currentSwitchPlayMode == SwitchPlayMode::docked ? "docked" : "handheld";
}

void GameManager::OpenScreenScaleWindow(bool blockedByPause) {
    StartRoutine(OpenScreenScale(blockedByPause));
    screenScaleSet = true;
}

engine::Routine GameManager::OpenScreenScale(bool blockedByPause) {
    while (levelTransitioning) co_await engine::NextFrame();
    while (pause && blockedByPause) co_await engine::NextFrame();
    // Real time, because the time scale may be 0 when the window is allowed to open over a pause.
    co_await engine::WaitForSecondsRealtime(0.1f);
    if (gameplayLevel || switchScreenScaleOk) {
        NewMenu("AdjustScreenSize", rec ? rec->adjustScreenScale.get() : nullptr);
        engine::GameObject* window = currentMenu.get();
        LevelMessage* message = window ? window->GetComponent<LevelMessage>() : nullptr;
        // Opened over a pause, the window must leave the game paused when it closes; opened in
        // play, it may unpause.
        if (message)
            message->SetDontUnpauseOnClose(!blockedByPause);
        else if (window)
            Log::Error("the screen-scale window \"" + window->name + "\" has no GameMessage");
    } else {
        playModeChange = true;
        screenScaleSet = false;
    }
}

// Moves at most one step per call. On a 144 Hz screen count 1 measures 144 and becomes 2; that
// measures 72 and becomes 0, which no branch leaves. At 120 Hz count 2 measures 60 and stays.
void GameManager::DynamicVsync() {
    float dt = engine::Time::unscaledDeltaTime;
    float rate = dt > 0 ? 1.0f / dt : 0.0f;
    int count = engine::Display::VSyncCount();
    if (rate > 100 && count == 1) {
        engine::Display::SetVSyncCount(2);
        Log::Info("FPS EXCEED 100");
    } else if (rate < 31 && count == 2) {
        engine::Display::SetVSyncCount(1);
    } else if (rate > 70 && count == 2) {
        engine::Display::SetVSyncCount(0);
    }
    Log::Info("refresh: " + std::to_string(engine::Display::RefreshRate()) +
              " VSYNC: " + std::to_string(engine::Display::VSyncCount()) + " " + FloatText(rate));
}

std::string GameManager::FormatGametime(float seconds) {
    // Whole seconds first: splitting the float hours loses a second for many values.
    int64_t whole = std::isfinite(seconds) && seconds > 0
                        ? static_cast<int64_t>(std::floor(static_cast<double>(seconds)))
                        : 0;
    // 3725.9 seconds become 3725, shown as 1:2:5 without padding. Negative, infinite and NaN times
    // show 0:0:0.
    int64_t hours = whole / 3600;
    int64_t minutes = whole % 3600 / 60;
    int64_t secs = whole % 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(secs);
}

std::string GameManager::GetGametime() const {
    return FormatGametime(gameTime);
}

void GameManager::GetGameTag() {
    // A generator of its own: reseeding the shared one from the clock would break replays.
    auto ticks = static_cast<int64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Summed in 64 bits, so the clock's low 32 bits plus the offset cannot overflow.
    int64_t seed =
        engine::Random::Range(-9999, 99999) + static_cast<int64_t>(static_cast<int32_t>(ticks));
    engine::RandomGenerator generator(static_cast<uint32_t>(seed));
    std::string a = Hex(generator.Range(0, 999999));
    std::string b = Hex(generator.Range(0, 999999));
    std::string c = Hex(generator.Range(0, 999999));
    // Draws of 255, 4096 and 10 would give " ff!1000!a", leading space included.
    gameTag = " " + a + "!" + b + "!" + c;
}

void GameManager::SetUpGameData() {
    Log::Info("setting up game data");
    // Data already present is kept, so a second call adds no second component.
    if (!gameData) gameData = gameObject().AddComponent<GameSaveData>();
}

void GameManager::SaveGame() {
    if (!Links::WorldMap().SaveGame())
        Log::Warning("!!! SAVE GAME FAILED !!! - Could not access LevelList");
}
