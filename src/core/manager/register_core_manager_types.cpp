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

void RegisterGameManager(engine::TypeRegistry& r) {
    using G = GameManager;
    r.Register<G>("GameManager")
        .Field("demo", &G::demo)
        .Field("debugSwitchDockedMode", &G::debugSwitchDockedMode)
        .Field("debugSkipLoad", &G::debugSkipLoad)
        .Field("language", &G::language)
        .Field("platform", &G::platform)
        .Field("touchMode", &G::touchMode)
        .Field("motionControlMode", &G::motionControlMode)
        .Field("handheldMode", &G::handheldMode)
        .Field("speedModeEnabled", &G::speedModeEnabled)
        .Field("debugMode", &G::debugMode)
        .Field("hideCursor", &G::hideCursor)
        .Field("hideHud", &G::hideHud)
        .Field("gamePlaySpeed", &G::gamePlaySpeed)
        .Field("playTestGameMusic", &G::playTestGameMusic)
        .Field("gridSize", &G::gridSize)
        .Field("screenSize", &G::screenSize)
        .Field("snesScreenSize", &G::snesScreenSize)
        .Field("fps", &G::fps)
        .Field("pixPerUnit", &G::pixPerUnit)
        .Field("pixelUnit", &G::pixelUnit)
        .Field("pause", &G::pause)
        .Field("cantUnpause", &G::cantUnpause)
        .Field("noPlaceOnMouseUp", &G::noPlaceOnMouseUp)
        .Field("pauseSound", &G::pauseSound)
        .Field("startSpeedModeSound", &G::startSpeedModeSound)
        .Field("allowBlockPlace", &G::allowBlockPlace)
        .Field("mouseMode", &G::mouseMode)
        .Field("dpadMode", &G::dpadMode)
        .Field("grabMode", &G::grabMode)
        .Field("noRelativeScreenMoveCursorMode", &G::noRelativeScreenMoveCursorMode)
        .Field("dpadMoveSpeedModifier", &G::dpadMoveSpeedModifier)
        .Field("snesMode", &G::snesMode)
        .Field("cursorSpeed", &G::cursorSpeed)
        .Field("shakeStrength", &G::shakeStrength)
        .Field("showGrid", &G::showGrid)
        .Field("fullScreen", &G::fullScreen)
        .Field("screenSizeInt", &G::screenSizeInt)
        .Field("showGetReady", &G::showGetReady)
        .Field("easyMode", &G::easyMode)
        .Field("veryEasyMode", &G::veryEasyMode)
        .Field("tempEasyMode", &G::tempEasyMode)
        .Field("freezeTime", &G::freezeTime)
        .Field("freezeTimeMod", &G::freezeTimeMod)
        .Field("mouseUpPlace", &G::mouseUpPlace)
        .Field("slowTimeOnMousedown", &G::slowTimeOnMousedown)
        .Field("onlyPlaceBlocksOnTimeFreeze", &G::onlyPlaceBlocksOnTimeFreeze)
        .Field("crouchTime", &G::crouchTime)
        .Field("bubbleTutorialShown", &G::bubbleTutorialShown)
        .Field("scrollSensitivity", &G::scrollSensitivity)
        .Field("pixelSmoothing", &G::pixelSmoothing)
        .Field("screenScale", &G::screenScale)
        .Field("motionControlScale", &G::motionControlScale)
        .Field("screenScaleSet", &G::screenScaleSet)
        .Field("spentCarrots", &G::spentCarrots)
        .Field("gameUnlockedA", &G::gameUnlockedA)
        .Field("gameUnlockedB", &G::gameUnlockedB)
        .Field("gameUnlockedC", &G::gameUnlockedC)
        .Field("gameUnlockedD", &G::gameUnlockedD)
        .Field("finalBattleIntro", &G::finalBattleIntro)
        .Field("gameplayLevel", &G::gameplayLevel)
        .Field("switchScreenScaleOk", &G::switchScreenScaleOk)
        .Field("debugScreenScale", &G::debugScreenScale)
        .Field("currentWorld", &G::currentWorld)
        .Field("currentLevelIndex", &G::currentLevelIndex)
        .Field("lastGameplayLevel", &G::lastGameplayLevel)
        .Field("levelTransitioning", &G::levelTransitioning)
        .Field("blackout", &G::blackout)
        .Field("gameTime", &G::gameTime)
        .Field("gameTimeOnPaidLevels_s", &G::gameTimeOnPaidLevels_s)
        .Field("gameTag", &G::gameTag)
        .Field("feedbackMenu", &G::feedbackMenu)
        .Field("popFeedbackInDemo", &G::popFeedbackInDemo)
        .Field("inPauseMenu", &G::inPauseMenu)
        .Field("pixelSmoothingScale", &G::pixelSmoothingScale)
        .Field("showTextOnce", &G::showTextOnce)
        .Field("playModeChange", &G::playModeChange)
        .Field("currentSwitchPlayMode", &G::currentSwitchPlayMode)
        .Field("cursorShouldBeHidden", &G::cursorShouldBeHidden)
        .Field("preloadedScene", &G::preloadedScene)
        .Field("asyncLoadLoadFrames", &G::asyncLoadLoadFrames)
        .Field("asyncLoadFramesShown", &G::asyncLoadFramesShown)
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
    r.Register<R>("ResourceRefs")
        .Field("pauseMenu", &R::pauseMenu)
        .Field("dialogWindow", &R::dialogWindow)
        .Field("minigamePauseMenu", &R::minigamePauseMenu)
        .Field("worldMapPauseMenu", &R::worldMapPauseMenu)
        .Field("settingsMenu", &R::settingsMenu)
        .Field("graphicsMenu", &R::graphicsMenu)
        .Field("difficultyMenu", &R::difficultyMenu)
        .Field("languageSelectMenu", &R::languageSelectMenu)
        .Field("cheatsMenu", &R::cheatsMenu)
        .Field("getReady", &R::getReady)
        .Field("saveGameText", &R::saveGameText)
        .Field("snesFrame", &R::snesFrame)
        .Field("skipAnimation", &R::skipAnimation)
        .Field("adjustScreenScale", &R::adjustScreenScale)
        .Field("levelResetWarning", &R::levelResetWarning);
    using S = SetInitialSettings;
    r.Register<S>("SetInitialSettings")
        .Field("languageScreen", &S::languageScreen)
        .Field("inactive", &S::inactive)
        .Field("debugLanguage", &S::debugLanguage)
        .Field("startReportSender", &S::startReportSender);
}

void RegisterSound(engine::TypeRegistry& r) {
    using A = AudioManager;
    r.Register<A>("AudioManager")
        .Field("numChannels", &A::numChannels)
        .Field("sfxVolue", &A::sfxVolue)
        .Field("bmgVolue", &A::bmgVolue)
        .Field("winMusic", &A::winMusic)
        .Field("looseMusic", &A::looseMusic)
        .Field("musicQueue", &A::musicQueue)
        .Op("Stop", &A::Stop)
        .Op("Resume", &A::Resume)
        .Op("SetBMGVolume", &A::SetBMGVolume)
        .Op("PauseBMG", &A::PauseBMG)
        .Op("ResumeBMG", &A::ResumeBMG);
    using P = PlaySound;
    r.Register<P>("PlaySound")
        .Field("sound", &P::sound)
        .Field("delay", &P::delay)
        .Field("useUnscaledTime", &P::useUnscaledTime)
        .Field("vol", &P::vol)
        .Field("pitch", &P::pitch)
        .Field("pitchVariance", &P::pitchVariance)
        .Field("loop", &P::loop)
        .Field("pauseSoundWhenGamePaused", &P::pauseSoundWhenGamePaused)
        .Field("slot", &P::slot);
    using L = LoopingSound;
    r.Register<L>("LoopingSound")
        .Field("sound", &L::sound)
        .Field("vol", &L::vol)
        .Field("pitch", &L::pitch)
        .Field("initialPause", &L::initialPause);
    r.Register<LoadLevelMusicFromFile>("LoadLevelMusicFromFile");
    r.Register<DebugStuff::DebugMusicLog>("DebugStuff.DebugMusicLog")
        .Field("myLog", &DebugStuff::DebugMusicLog::myLog)
        .Field("timer", &DebugStuff::DebugMusicLog::timer);
}

}  // namespace

void RegisterCoreManagerTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterGameManager(r);
    RegisterCompanions(r);
    RegisterLevelTransitionsAndResults();
    RegisterSound(r);
}
