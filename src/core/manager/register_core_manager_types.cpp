/*
 * Ties a text name to each manager, companion and sound class, along with the fields and
 * operations that can be reached through it. RegisterCoreManagerTypes is the entry point: it
 * fetches the shared registry, hands it to three helpers and calls the flow types' own
 * registration in between. Each helper chains its entries onto the class it has just registered.
 * The text names stand apart from the class names, so a renamed class can keep its text.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/debug_music_log.h"
#include "core/audio/load_level_music_from_file.h"
#include "core/audio/looping_sound.h"
#include "core/audio/play_sound.h"
#include "core/flow/register_core_flow_types.h"
#include "core/manager/game_manager.h"
#include "core/manager/resource_refs.h"
#include "core/manager/set_initial_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"

namespace {

// References to live objects, the raw input pointer and pending loads are not listed; Awake and
// Start fill in several of them while the game runs. A new member that should be reachable by name
// needs its own line here.
void RegisterGameManager(engine::TypeRegistry& r) {
    using G = GameManager;
    // Some of these fields do not keep a value given before start-up: Awake overwrites platform,
    // touchMode, showGrid, snesMode and pixelUnit, and Start replaces both screen sizes when there
    // are level transitions. The operations take no argument or a single one; PauseGame and
    // NewMenu, which take two, are not among them.
    r.Register<G>("GameManager")
        .FZ_FIELD(G, demo)
        .FZ_FIELD(G, debugSwitchDockedMode)
        .FZ_FIELD(G, debugSkipLoad)
        .FZ_FIELD(G, language)
        .FZ_FIELD(G, platform)
        .FZ_FIELD(G, touchMode)
        .FZ_FIELD(G, motionControlMode)
        .FZ_FIELD(G, handheldMode)
        .FZ_FIELD(G, speedModeEnabled)
        .FZ_FIELD(G, debugMode)
        .FZ_FIELD(G, hideCursor)
        .FZ_FIELD(G, hideHud)
        .FZ_FIELD(G, gamePlaySpeed)
        .FZ_FIELD(G, playTestGameMusic)
        .FZ_FIELD(G, gridSize)
        .FZ_FIELD(G, screenSize)
        .FZ_FIELD(G, snesScreenSize)
        .FZ_FIELD(G, fps)
        .FZ_FIELD(G, pixPerUnit)
        .FZ_FIELD(G, pixelUnit)
        .FZ_FIELD(G, pause)
        .FZ_FIELD(G, cantUnpause)
        .FZ_FIELD(G, noPlaceOnMouseUp)
        .FZ_FIELD(G, pauseSound)
        .FZ_FIELD(G, startSpeedModeSound)
        .FZ_FIELD(G, allowBlockPlace)
        .FZ_FIELD(G, mouseMode)
        .FZ_FIELD(G, dpadMode)
        .FZ_FIELD(G, grabMode)
        .FZ_FIELD(G, noRelativeScreenMoveCursorMode)
        .FZ_FIELD(G, dpadMoveSpeedModifier)
        .FZ_FIELD(G, snesMode)
        .FZ_FIELD(G, cursorSpeed)
        .FZ_FIELD(G, shakeStrength)
        .FZ_FIELD(G, showGrid)
        .FZ_FIELD(G, fullScreen)
        .FZ_FIELD(G, screenSizeInt)
        .FZ_FIELD(G, showGetReady)
        .FZ_FIELD(G, easyMode)
        .FZ_FIELD(G, veryEasyMode)
        .FZ_FIELD(G, tempEasyMode)
        .FZ_FIELD(G, freezeTime)
        .FZ_FIELD(G, freezeTimeMod)
        .FZ_FIELD(G, mouseUpPlace)
        .FZ_FIELD(G, slowTimeOnMousedown)
        .FZ_FIELD(G, onlyPlaceBlocksOnTimeFreeze)
        .FZ_FIELD(G, crouchTime)
        .FZ_FIELD(G, bubbleTutorialShown)
        .FZ_FIELD(G, scrollSensitivity)
        .FZ_FIELD(G, pixelSmoothing)
        .FZ_FIELD(G, screenScale)
        .FZ_FIELD(G, motionControlScale)
        .FZ_FIELD(G, screenScaleSet)
        .FZ_FIELD(G, spentCarrots)
        .FZ_FIELD(G, gameUnlockedA)
        .FZ_FIELD(G, gameUnlockedB)
        .FZ_FIELD(G, gameUnlockedC)
        .FZ_FIELD(G, gameUnlockedD)
        .FZ_FIELD(G, finalBattleIntro)
        .FZ_FIELD(G, gameplayLevel)
        .FZ_FIELD(G, switchScreenScaleOk)
        .FZ_FIELD(G, debugScreenScale)
        .FZ_FIELD(G, currentWorld)
        .FZ_FIELD(G, currentLevelIndex)
        .FZ_FIELD(G, lastGameplayLevel)
        .FZ_FIELD(G, levelTransitioning)
        .FZ_FIELD(G, blackout)
        .FZ_FIELD(G, gameTime)
        .FZ_FIELD(G, gameTimeOnPaidLevels_s)
        .FZ_FIELD(G, gameTag)
        .FZ_FIELD(G, feedbackMenu)
        .FZ_FIELD(G, popFeedbackInDemo)
        .FZ_FIELD(G, inPauseMenu)
        .FZ_FIELD(G, pixelSmoothingScale)
        .FZ_FIELD(G, showTextOnce)
        .FZ_FIELD(G, playModeChange)
        .FZ_FIELD(G, currentSwitchPlayMode)
        .FZ_FIELD(G, cursorShouldBeHidden)
        .FZ_FIELD(G, preloadedScene)
        .FZ_FIELD(G, asyncLoadLoadFrames)
        .FZ_FIELD(G, asyncLoadFramesShown)
        .Op("ResumeGame", &G::ResumeGame)
        .Op("DialogWindow", &G::DialogWindow)
        .Op("SettingsMenu", &G::SettingsMenu)
        .Op("CheatsMenu", &G::CheatsMenu)
        .Op("GraphicsMenu", &G::GraphicsMenu)
        .Op("DifficultyMenu", &G::DifficultyMenu)
        .Op("LanguageMenu", &G::LanguageMenu)
        .Op("SetSmoothing", &G::SetSmoothing)
        .Op("ExitTouchMode", &G::ExitTouchMode)
        .Op("DockedMode", &G::DockedMode)
        .Op("HandheldMode", &G::HandheldMode)
        .Op("OpenScreenScaleWindow", &G::OpenScreenScaleWindow)
        .Op("GetGameTag", &G::GetGameTag)
        .Op("SaveGame", &G::SaveGame);
}

void RegisterCompanions(engine::TypeRegistry& r) {
    using R = ResourceRefs;
    // The manager passes the menu references among these to NewMenu. One left empty makes it load
    // the template path instead, while a filled dialogWindow is used whatever name DialogWindow is
    // given.
    r.Register<R>("ResourceRefs")
        .FZ_FIELD(R, pauseMenu)
        .FZ_FIELD(R, dialogWindow)
        .FZ_FIELD(R, minigamePauseMenu)
        .FZ_FIELD(R, worldMapPauseMenu)
        .FZ_FIELD(R, settingsMenu)
        .FZ_FIELD(R, graphicsMenu)
        .FZ_FIELD(R, difficultyMenu)
        .FZ_FIELD(R, languageSelectMenu)
        .FZ_FIELD(R, cheatsMenu)
        .FZ_FIELD(R, getReady)
        .FZ_FIELD(R, saveGameText)
        .FZ_FIELD(R, snesFrame)
        .FZ_FIELD(R, skipAnimation)
        .FZ_FIELD(R, adjustScreenScale)
        .FZ_FIELD(R, levelResetWarning);
    using S = SetInitialSettings;
    // Fields alone: no operation of this class can be called by name.
    r.Register<S>("SetInitialSettings")
        .FZ_FIELD(S, languageScreen)
        .FZ_FIELD(S, inactive)
        .FZ_FIELD(S, debugLanguage)
        .FZ_FIELD(S, startReportSender);
}

void RegisterSound(engine::TypeRegistry& r) {
    using A = AudioManager;
    // PauseBMG and ResumeBMG are the calls the game manager itself makes on pause and resume.
    // Names such as sfxVolue and looseMusic must match the members' spelling, or the file does not
    // compile.
    r.Register<A>("AudioManager")
        .FZ_FIELD(A, numChannels)
        .FZ_FIELD(A, sfxVolue)
        .FZ_FIELD(A, bmgVolue)
        .FZ_FIELD(A, winMusic)
        .FZ_FIELD(A, looseMusic)
        .FZ_FIELD(A, musicQueue)
        .Op("Stop", &A::Stop)
        .Op("Resume", &A::Resume)
        .Op("SetBMGVolume", &A::SetBMGVolume)
        .Op("PauseBMG", &A::PauseBMG)
        .Op("ResumeBMG", &A::ResumeBMG);
    using P = PlaySound;
    r.Register<P>("PlaySound")
        .FZ_FIELD(P, sound)
        .FZ_FIELD(P, delay)
        .FZ_FIELD(P, useUnscaledTime)
        .FZ_FIELD(P, vol)
        .FZ_FIELD(P, pitch)
        .FZ_FIELD(P, pitchVariance)
        .FZ_FIELD(P, loop)
        .FZ_FIELD(P, pauseSoundWhenGamePaused)
        .FZ_FIELD(P, slot);
    using L = LoopingSound;
    // These four are all that StartAfterPause reads from the component, so a sound can be set up
    // entirely through them.
    r.Register<L>("LoopingSound")
        .FZ_FIELD(L, sound)
        .FZ_FIELD(L, vol)
        .FZ_FIELD(L, pitch)
        .FZ_FIELD(L, initialPause);
    // No fields or operations: only the name is made known.
    r.Register<LoadLevelMusicFromFile>("LoadLevelMusicFromFile");
    // The text name writes the C++ namespace with a dot.
    r.Register<DebugStuff::DebugMusicLog>("DebugStuff.DebugMusicLog")
        .FZ_FIELD(DebugStuff::DebugMusicLog, myLog)
        .FZ_FIELD(DebugStuff::DebugMusicLog, timer);
}

}  // namespace

void RegisterCoreManagerTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterGameManager(r);
    RegisterCompanions(r);
    // Takes no registry argument, unlike the three helpers in this file.
    RegisterLevelTransitionsAndResults();
    RegisterSound(r);
}
