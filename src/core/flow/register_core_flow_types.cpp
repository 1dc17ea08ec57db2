#include "core/flow/register_core_flow_types.h"

#include "core/backgrounds/register_core_background_types.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/camera/register_core_camera_types.h"
#include "core/flow/fader.h"
#include "core/flow/level_coins.h"
#include "core/flow/level_data.h"
#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "core/flow/scene_preloader.h"
#include "core/flow/scene_preloader_variants.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "core/save/save_screen_seams.h"
#include "core/save/save_slot.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"

namespace {

void RegisterFader(engine::TypeRegistry& r) {
    r.Register<Fader>("Fader")
        .Field("faderImage", &Fader::faderImage)
        .Op("SetAlpha", &Fader::SetAlpha);
}

void RegisterPreloaders(engine::TypeRegistry& r) {
    using P = ScenePreloader;
    r.Register<P>("ScenePreloader")
        .Field("goToScene", &P::goToScene)
        .Field("preloaded", &P::preloaded)
        .Field("goingToNewScene", &P::goingToNewScene)
        .Field("cm", &P::cm)
        .Field("gm", &P::gm)
        .Field("goToSceneDemo", &P::goToSceneDemo)
        .Field("sceneToEnter", &P::sceneToEnter)
        .Field("preloadCountdown", &P::preloadCountdown)
        .Op("PreloadScene", &P::PreloadScene)
        .Op("EnterScene", &P::EnterScene);
    using N = NewGamePreloader;
    r.Register<N, P>("NewGamePreloader")
        .Field("slotA", &N::slotA)
        .Field("slotB", &N::slotB)
        .Field("slotC", &N::slotC)
        .Field("demoSlot", &N::demoSlot)
        .Field("introScene", &N::introScene);
    r.Register<InterstitialLevelPreloader, P>("InterstitialLevelPreloader");
    using L = PostLogoSceneLoad;
    r.Register<L, P>("PostLogoSceneLoad")
        .Field("titleScreenScene", &L::titleScreenScene)
        .Field("languageSelectScreen", &L::languageSelectScreen)
        .Field("debugLanguage", &L::debugLanguage);
}

void RegisterLevelState(engine::TypeRegistry& r) {
    using D = LevelData;
    r.Register<D>("LevelData")
        .Field("noGetStuckDialouge", &D::noGetStuckDialouge)
        .Field("noWrongWay", &D::noWrongWay)
        .Field("interstital", &D::interstital)
        .Field("levelMusic", &D::levelMusic)
        .Field("musicPlaybackSpeed", &D::musicPlaybackSpeed)
        .Field("stageBackgrounds", &D::stageBackgrounds)
        .Field("stageScrolling", &D::stageScrolling)
        .Field("bgAnimations", &D::bgAnimations)
        .Field("stageBackgroundMaterials", &D::stageBackgroundMaterials)
        .Field("bgBehaviours", &D::bgBehaviours)
        .Field("scrollWithCamera", &D::scrollWithCamera)
        .Field("autoScrollWithCamera", &D::autoScrollWithCamera)
        .Field("bgLayers", &D::bgLayers)
        .Field("facingStart", &D::facingStart)
        .Field("testingPosition", &D::testingPosition)
        .Field("useTestingPosition", &D::useTestingPosition)
        .Field("startPosition", &D::startPosition)
        .Field("nextLevel", &D::nextLevel)
        .Field("camOffset", &D::camOffset)
        .Field("encounteringBoss", &D::encounteringBoss)
        .Field("specialWinMusic", &D::specialWinMusic)
        .Field("coinTracker", &D::coinTracker)
        .Field("tries", &D::tries)
        .Field("triesTillDialouge", &D::triesTillDialouge)
        .Field("noEasyModeDialouge", &D::noEasyModeDialouge)
        .Field("farthestPointX", &D::farthestPointX)
        .Field("farthestPointY", &D::farthestPointY)
        .Field("showResetDialougeTimer", &D::showResetDialougeTimer)
        .Field("showResetDialougeTime", &D::showResetDialougeTime)
        .Field("resetDialougeShown", &D::resetDialougeShown)
        .Field("dontShowStuck", &D::dontShowStuck)
        .Field("triesTillFrustration", &D::triesTillFrustration)
        .Field("levelTime", &D::levelTime)
        .Field("playingInterstital", &D::playingInterstital)
        .Field("easyBubbleTutorialTimer", &D::easyBubbleTutorialTimer)
        .Field("fallOutY", &D::fallOutY)
        .Op("ResetStuckTimer", &D::ResetStuckTimer)
        .Op("PlayLevelMusic", &D::PlayLevelMusic);
    using C = LevelCoins;
    r.Register<C>("LevelCoins")
        .Field("totalCoins", &C::totalCoins)
        .Field("coinsAquired", &C::coinsAquired)
        .Field("bigCoinAquired", &C::bigCoinAquired)
        .Op("AquireCoin", &C::AquireCoin)
        .Op("CheckpointSaveAquiredCoins", &C::CheckpointSaveAquiredCoins)
        .Op("LeaveLevel", &C::LeaveLevel)
        .Op("SaveAndRemove", &C::SaveAndRemove)
        .Op("GetAllCoins", &C::GetAllCoins)
        .Op("GetBigCoin", &C::GetBigCoin)
        .Op("ClearCoinList", &C::ClearCoinList);
}

void ConnectSceneFlow() {
    HeroSceneFlow::RetryLevel = [](bool fadeOut) {
        if (GameManager* gm = GameManager::Instance.get()) gm->RetryLevel(fadeOut);
    };
    HeroSceneFlow::ExitLevel = [](bool levelWon, const std::string& goToLevel, bool pixelateOut) {
        if (GameManager* gm = GameManager::Instance.get())
            gm->ExitLevel(levelWon, goToLevel, pixelateOut);
    };
    SaveScreenSeams::enterLevel = [](const std::string& scene) {
        GameManager* gm = GameManager::Instance.get();
        if (!gm) return;
        // Until the graphics choice is in the game, a new slot goes straight to the map.
        bool exists = engine::SceneManager::Current().SceneExists(scene);
        gm->EnterLevel(exists ? scene : std::string(kPlaceholderNextScene), true);
    };
}

}  // namespace

void RegisterLevelTransitionsAndResults() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    using T = LevelTransitions;
    r.Register<T>("LevelTransitions")
        .Field("transitioning", &T::transitioning)
        .Field("complete", &T::complete)
        .Field("fadeTime", &T::fadeTime)
        .Field("pixelate", &T::pixelate)
        .Field("fadeToBlack", &T::fadeToBlack)
        .Field("fadeOut", &T::fadeOut)
        .Field("transitionPercent", &T::transitionPercent)
        .Field("fadeTimer", &T::fadeTimer)
        .Field("startPixelateVal", &T::startPixelateVal)
        .Field("endPixelateVal", &T::endPixelateVal)
        .Field("smoothingMultiplier", &T::smoothingMultiplier)
        .Field("blackoutModal", &T::blackoutModal)
        .Field("resPercent", &T::resPercent)
        .Field("fullRes", &T::fullRes)
        .Field("fullResWide", &T::fullResWide)
        .Field("fullResSquare", &T::fullResSquare)
        .Field("screenMaterial", &T::screenMaterial)
        .Field("smoothMaterial", &T::smoothMaterial)
        .Field("ppr", &T::ppr)
        .Field("gm", &T::gm)
        .Field("fader", &T::fader)
        .Op("Reset", &T::Reset)
        .Op("Blackout", &T::Blackout)
        .Op("SetFadeTime", &T::SetFadeTime)
        .Op("EndFade", &T::EndFade)
        .Op("ResetRes", &T::ResetRes)
        .Op("ResizeRes", &T::ResizeRes)
        .Op("MakeModal", &T::MakeModal);
    using R = LevelResults;
    r.Register<R>("LevelResults")
        .Field("flagForSave", &R::flagForSave)
        .Field("levelFileName", &R::levelFileName)
        .Field("totalCoins", &R::totalCoins)
        .Field("cointsFound", &R::cointsFound)
        .Field("bigCoin", &R::bigCoin)
        .Op("DontCompleteLevel", &R::DontCompleteLevel);
}

void RegisterCoreFlowTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // The transitions drive the camera's renderer, and the start-up scenes carry the camera.
    RegisterCoreCameraTypes();
    // The level data builds its background layers from the stage background template.
    RegisterCoreBackgroundTypes();
    RegisterLevelTransitionsAndResults();
    RegisterFader(r);
    RegisterPreloaders(r);
    RegisterLevelState(r);
    ConnectSceneFlow();
}
