/*
 * Binds the scene-flow components to the type registry by name, listing the fields and operations
 * that can be reached through it, and installs the callbacks by which the hero and the save slots
 * reach the game manager. RegisterCoreFlowTypes runs the camera and background registration first,
 * then the groups below, then the callbacks. The groups share one registry, which the local
 * helpers receive as a parameter. The callbacks look the game manager up at each call, so they can
 * be installed before one exists.
 */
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

// The alpha setter is an operation rather than a field, so a change by name goes through the
// Fader's own code.
void RegisterFader(engine::TypeRegistry& r) {
    r.Register<Fader>("Fader")
        .FZ_FIELD(Fader, faderImage)
        .Op("SetAlpha", &Fader::SetAlpha);
}

// The variants name ScenePreloader as their base type and list just what they add: goToScene, for
// example, appears once, on the base, although the variants use it as well.
void RegisterPreloaders(engine::TypeRegistry& r) {
    using P = ScenePreloader;
    // Running state such as preloadCountdown and goingToNewScene is listed beside the scene names,
    // so a preloader's progress can be reached by name too.
    r.Register<P>("ScenePreloader")
        .FZ_FIELD(P, goToScene)
        .FZ_FIELD(P, preloaded)
        .FZ_FIELD(P, goingToNewScene)
        .FZ_FIELD(P, cm)
        .FZ_FIELD(P, gm)
        .FZ_FIELD(P, goToSceneDemo)
        .FZ_FIELD(P, sceneToEnter)
        .FZ_FIELD(P, preloadCountdown)
        .Op("PreloadScene", &P::PreloadScene)
        .Op("EnterScene", &P::EnterScene);
    using N = NewGamePreloader;
    r.Register<N, P>("NewGamePreloader")
        .FZ_FIELD(N, slotA)
        .FZ_FIELD(N, slotB)
        .FZ_FIELD(N, slotC)
        .FZ_FIELD(N, demoSlot)
        .FZ_FIELD(N, introScene);
    // It adds no field because its Start fills the inherited goToScene from the level results.
    r.Register<InterstitialLevelPreloader, P>("InterstitialLevelPreloader");
    using L = PostLogoSceneLoad;
    r.Register<L, P>("PostLogoSceneLoad")
        .FZ_FIELD(L, titleScreenScene)
        .FZ_FIELD(L, languageSelectScreen)
        .FZ_FIELD(L, debugLanguage);
}

// Spellings such as interstital and triesTillDialouge are those of the members themselves. The
// macro is handed the member, so renaming one means changing its line here as well.
void RegisterLevelState(engine::TypeRegistry& r) {
    using D = LevelData;
    r.Register<D>("LevelData")
        .FZ_FIELD(D, noGetStuckDialouge)
        .FZ_FIELD(D, noWrongWay)
        .FZ_FIELD(D, interstital)
        .FZ_FIELD(D, levelMusic)
        .FZ_FIELD(D, musicPlaybackSpeed)
        .FZ_FIELD(D, stageBackgrounds)
        .FZ_FIELD(D, stageScrolling)
        .FZ_FIELD(D, bgAnimations)
        .FZ_FIELD(D, stageBackgroundMaterials)
        .FZ_FIELD(D, bgBehaviours)
        .FZ_FIELD(D, scrollWithCamera)
        .FZ_FIELD(D, autoScrollWithCamera)
        .FZ_FIELD(D, bgLayers)
        .FZ_FIELD(D, facingStart)
        .FZ_FIELD(D, testingPosition)
        .FZ_FIELD(D, useTestingPosition)
        .FZ_FIELD(D, startPosition)
        .FZ_FIELD(D, nextLevel)
        .FZ_FIELD(D, camOffset)
        .FZ_FIELD(D, encounteringBoss)
        .FZ_FIELD(D, specialWinMusic)
        .FZ_FIELD(D, coinTracker)
        .FZ_FIELD(D, tries)
        .FZ_FIELD(D, triesTillDialouge)
        .FZ_FIELD(D, noEasyModeDialouge)
        .FZ_FIELD(D, farthestPointX)
        .FZ_FIELD(D, farthestPointY)
        .FZ_FIELD(D, showResetDialougeTimer)
        .FZ_FIELD(D, showResetDialougeTime)
        .FZ_FIELD(D, resetDialougeShown)
        .FZ_FIELD(D, dontShowStuck)
        .FZ_FIELD(D, triesTillFrustration)
        .FZ_FIELD(D, levelTime)
        .FZ_FIELD(D, playingInterstital)
        .FZ_FIELD(D, easyBubbleTutorialTimer)
        .FZ_FIELD(D, fallOutY)
        .Op("ResetStuckTimer", &D::ResetStuckTimer)
        .Op("PlayLevelMusic", &D::PlayLevelMusic);
    using C = LevelCoins;
    // Both the totals and the operations that act on them are listed, so coins can be collected,
    // saved or cleared by name without a direct link to the class.
    r.Register<C>("LevelCoins")
        .FZ_FIELD(C, totalCoins)
        .FZ_FIELD(C, coinsAquired)
        .FZ_FIELD(C, bigCoinAquired)
        .Op("AquireCoin", &C::AquireCoin)
        .Op("CheckpointSaveAquiredCoins", &C::CheckpointSaveAquiredCoins)
        .Op("LeaveLevel", &C::LeaveLevel)
        .Op("SaveAndRemove", &C::SaveAndRemove)
        .Op("GetAllCoins", &C::GetAllCoins)
        .Op("GetBigCoin", &C::GetBigCoin)
        .Op("ClearCoinList", &C::ClearCoinList);
}

// Fills three function slots that other code calls without including the game manager. The lambdas
// capture nothing and fetch the current instance when called, so they outlast any one manager, and
// running this again just stores equivalent functions.
void ConnectSceneFlow() {
    // With no game manager alive the request is dropped; the caller gets no sign of it.
    HeroSceneFlow::RetryLevel = [](bool fadeOut) {
        if (GameManager* gm = GameManager::Instance.get()) gm->RetryLevel(fadeOut);
    };
    HeroSceneFlow::ExitLevel = [](bool levelWon, const std::string& goToLevel, bool pixelateOut) {
        if (GameManager* gm = GameManager::Instance.get())
            gm->ExitLevel(levelWon, goToLevel, pixelateOut);
    };
    // The save slot supplies just a scene name. Whether that scene can be entered is decided here,
    // at the moment of the call.
    SaveScreenSeams::enterLevel = [](const std::string& scene) {
        GameManager* gm = GameManager::Instance.get();
        if (!gm) return;
        // Until the graphics choice is in the game, a new slot goes straight to the map.
        bool exists = engine::SceneManager::Current().SceneExists(scene);
        // A scene the scene manager knows is entered under its own name; any other name is
        // replaced by kPlaceholderNextScene, "World Select". The second argument is true in both
        // cases.
        gm->EnterLevel(exists ? scene : std::string(kPlaceholderNextScene), true);
    };
}

}  // namespace

// Fetches the registry itself instead of taking it as a parameter, because it is also called from
// outside this file, without the rest of the flow types.
void RegisterLevelTransitionsAndResults() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    using T = LevelTransitions;
    // FadeOut and FadeIn are not among the operations, and blackoutSprite and the private
    // writtenFade_ are not among the fields. Code that works by name can set fadeTime or call
    // Blackout, but starts a fade through some other route.
    r.Register<T>("LevelTransitions")
        .FZ_FIELD(T, transitioning)
        .FZ_FIELD(T, complete)
        .FZ_FIELD(T, fadeTime)
        .FZ_FIELD(T, pixelate)
        .FZ_FIELD(T, fadeToBlack)
        .FZ_FIELD(T, fadeOut)
        .FZ_FIELD(T, transitionPercent)
        .FZ_FIELD(T, fadeTimer)
        .FZ_FIELD(T, startPixelateVal)
        .FZ_FIELD(T, endPixelateVal)
        .FZ_FIELD(T, smoothingMultiplier)
        .FZ_FIELD(T, blackoutModal)
        .FZ_FIELD(T, resPercent)
        .FZ_FIELD(T, fullRes)
        .FZ_FIELD(T, fullResWide)
        .FZ_FIELD(T, fullResSquare)
        .FZ_FIELD(T, screenMaterial)
        .FZ_FIELD(T, smoothMaterial)
        .FZ_FIELD(T, ppr)
        .FZ_FIELD(T, gm)
        .FZ_FIELD(T, fader)
        .Op("Reset", &T::Reset)
        .Op("Blackout", &T::Blackout)
        .Op("SetFadeTime", &T::SetFadeTime)
        .Op("EndFade", &T::EndFade)
        .Op("ResetRes", &T::ResetRes)
        .Op("ResizeRes", &T::ResizeRes)
        .Op("MakeModal", &T::MakeModal);
    using R = LevelResults;
    // levelFileName is the value InterstitialLevelPreloader copies into its goToScene, so it has
    // to hold a scene name by the time that preloader starts.
    r.Register<R>("LevelResults")
        .FZ_FIELD(R, flagForSave)
        .FZ_FIELD(R, levelFileName)
        .FZ_FIELD(R, totalCoins)
        .FZ_FIELD(R, cointsFound)
        .FZ_FIELD(R, bigCoin)
        .Op("DontCompleteLevel", &R::DontCompleteLevel);
}

// A new group of flow types needs its call here, or its components stay unknown to the registry.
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
    // This step touches no registry entry; the functions it stores run later, when the hero or a
    // save slot calls them.
    ConnectSceneFlow();
}
