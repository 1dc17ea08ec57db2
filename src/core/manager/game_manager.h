#pragma once
// The one persistent controller of the game: settings, input modes, level flags, pause state and
// the shared services, reached by everything else through GameManager::Instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/manager/device_performance_utils.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AsyncOperation;
class AudioClip;
}  // namespace engine

class AudioManager;
class BlockPlaceController;
class CameraMan;
class Cheats;
class GameCamera;
class GameCursor;
class LevelMessage;
class GameSaveData;
class LevelResults;
class LevelTransitions;
class MultiTouchManager;
class Player;
class PlayerInputs;
class PlayerLevelGhostData;
class ResourceRefs;
class TileInventory;

class GameManager : public engine::Component {
  public:
    enum class SwitchPlayMode : int32_t { docked = 0, handheld = 1 };

    static inline engine::Ref<GameManager> Instance;

    bool demo = false;
    bool debugSwitchDockedMode = false;
    bool debugSkipLoad = false;
    std::string language = "English";
    std::string platform;
    bool touchMode = false;
    bool motionControlMode = false;
    bool handheldMode = false;
    bool speedModeEnabled = false;
    bool debugMode = false;
    bool hideCursor = false;
    bool hideHud = false;
    float gamePlaySpeed = 1;
    bool playTestGameMusic = false;
    float gridSize = 0.5f;
    engine::Vector2 screenSize{400, 240};
    engine::Vector2 snesScreenSize{400, 240};
    float fps = 60;
    int32_t pixPerUnit = 32;
    float pixelUnit = 32;
    engine::Ref<GameCamera> cam;
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<Player> player;
    engine::Ref<TileInventory> inventory;
    engine::Ref<BlockPlaceController> tilePlacer;
    engine::Ref<AudioManager> am;
    engine::Ref<PlayerLevelGhostData> playerGhostRef;
    bool pause = false;
    bool cantUnpause = false;
    bool noPlaceOnMouseUp = false;
    std::shared_ptr<engine::AudioClip> pauseSound;
    std::shared_ptr<engine::AudioClip> startSpeedModeSound;
    bool allowBlockPlace = true;
    bool mouseMode = true;
    bool dpadMode = false;
    bool grabMode = false;
    bool noRelativeScreenMoveCursorMode = false;
    float dpadMoveSpeedModifier = 1;
    bool snesMode = false;
    float cursorSpeed = 1;
    float shakeStrength = 1;
    bool showGrid = false;
    bool fullScreen = false;
    int32_t screenSizeInt = 0;
    bool showGetReady = true;
    bool easyMode = true;
    bool veryEasyMode = false;
    bool tempEasyMode = false;
    float freezeTime = 1;
    float freezeTimeMod = 1.15f;
    bool mouseUpPlace = false;
    bool slowTimeOnMousedown = true;
    bool onlyPlaceBlocksOnTimeFreeze = false;
    float crouchTime = 1.5f;
    bool bubbleTutorialShown = false;
    float scrollSensitivity = 0.09f;
    bool pixelSmoothing = false;
    float screenScale = 1;
    float motionControlScale = 1.6f;
    bool screenScaleSet = false;
    int32_t spentCarrots = 0;
    bool gameUnlockedA = false;
    bool gameUnlockedB = false;
    bool gameUnlockedC = false;
    bool gameUnlockedD = false;
    bool finalBattleIntro = false;
    engine::Ref<GameSaveData> gameData;
    engine::Ref<LevelResults> levelResults;
    engine::Ref<LevelTransitions> transitions;
    engine::Ref<ResourceRefs> rec;
    bool gameplayLevel = false;
    bool switchScreenScaleOk = false;
    bool debugScreenScale = false;
    std::string currentWorld;
    int32_t currentLevelIndex = 0;
    std::string lastGameplayLevel;
    bool levelTransitioning = false;
    bool blackout = false;
    engine::Ref<GameCursor> cursor;
    engine::Ref<Cheats> cheats;
    engine::Ref<MultiTouchManager> touchManager;
    float gameTime = 0;
    float gameTimeOnPaidLevels_s = 0;
    std::string gameTag;
    bool feedbackMenu = false;
    bool popFeedbackInDemo = false;
    bool inPauseMenu = false;
    // Owned by the input manager, which lives as long as the game manager.
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<engine::Component> opennedGameMessage;  // the open message box (a LevelMessage)
    int32_t pixelSmoothingScale = 0;
    std::vector<std::string> showTextOnce;
    bool playModeChange = false;
    SwitchPlayMode currentSwitchPlayMode = SwitchPlayMode::handheld;
    engine::Ref<engine::GameObject> currentMenu;
    bool cursorShouldBeHidden = false;
    std::string preloadedScene;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    int32_t asyncLoadLoadFrames = 0;
    bool asyncLoadFramesShown = false;

    // Read accessors.
    bool InPauseMenu() const { return inPauseMenu; }
    int32_t PixelSmoothingScale() const { return pixelSmoothingScale; }
    engine::GameObject* CurrentMenu() const { return currentMenu.get(); }
    float GameTimeOnPaidLevels_s() const { return gameTimeOnPaidLevels_s; }
    void SetGameTimeOnPaidLevels_s(float seconds) { gameTimeOnPaidLevels_s = seconds; }
    LevelMessage* OpennedGameMessage() const;
    void SetOpennedGameMessage(engine::Component* message);
    PlayerInputs* GetPlayerInputs() const { return playerInputs; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

    // Hooks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

    // Pausing and windows.
    void PauseGame(bool inLevel, bool inMinigame);
    void ResumeGame();
    void DialogWindow(const std::string& windowName);
    void SettingsMenu();
    void CheatsMenu();
    void GraphicsMenu();
    void DifficultyMenu();
    void LanguageMenu();
    // Replaces the open menu by a copy of menuObj, or of the template at menuLoc when menuObj is
    // empty, at the camera's x and y.
    void NewMenu(const std::string& menuLoc, engine::GameObject* menuObj);

    // Settings and modes.
    void SetSmoothing(bool on);
    void ListenForSmoothingToggle();
    void SetVideoSettings(PerformanceMode mode);
    void ExitTouchMode();
    void DockedMode();
    void HandheldMode();
    void SetSwitchMode() {}
    std::string GetSwitchMode() const;
    void OpenScreenScaleWindow(bool blockedByPause);
    void DynamicVsync();

    // Play time and identity.
    std::string GetGametime() const;
    void GetGameTag();

    // Save.
    void SetUpGameData();
    void SaveGame();

    // Scene flow (game_manager_scene_flow.cpp): every change of scene goes through these; their
    // routines wait in real time, so they run while the time scale is 0.
    void EnterLevel(const std::string& goToLevel, bool setNewCurrentLevel);
    void LoadLevel(const std::string& level, bool pixelate, bool pixelateIn, float initialPause,
                   bool getReady, float transitionTimeScale);
    void ExitLevel(bool levelWon, const std::string& goToLevel, bool pixelateOut);
    void ExitToTitle(const std::string& goToLevel);
    void RetryLevel(bool fadeOut);
    // Restarts the active level without counting a restart.
    void ResetLevelTransition(bool transitionOut, bool pixelate, bool pixelateIn);
    void InterstitalGoToLevel(const std::string& level, bool pixelate, bool pixelateIn,
                              bool getReady);
    void LoadSceneNoEffects(const std::string& levelName, bool fadeIn);
    void PreloadScene(const std::string& sceneName);
    bool CheckInterstital();
    void StartInterstital();
    void GetReadyText();
    // The load that preloadedScene names; asyncLoad may meanwhile hold a later load.
    std::shared_ptr<engine::AsyncOperation> heldPreload;

    // Vertical-sync count for a refresh rate: below 75 Hz 1, below 130 Hz 2, else 0.
    static int VSyncCountForRefreshRate(int hertz);
    // "h:m:s" of the whole seconds in a play time.
    static std::string FormatGametime(float seconds);

  private:
    engine::Routine OpenScreenScale(bool blockedByPause);
    void PlayPauseSound();
};

// Registers the game manager, its companions, the start-up settings and the sound components with
// the type registry, and the text, menu and feedback services they call. Safe to call again.
void RegisterCoreManagerTypes();
