/*
 * Enters the world map's component classes into the engine's type registry, giving each a string
 * name, its listed fields and the methods that can be invoked by name. The work is split into five
 * file-local helpers by subject, and RegisterWorldMapTypes runs them all on the same registry.
 * Each Register call starts a chain to which FZ_FIELD adds a data member and Op pairs a string
 * with a member function. Members that running code fills in, such as the references MapShip looks
 * up in Start, are left out of the chains.
 */
#include "frontend/worldmap/register_world_map_types.h"

#include "core/cursor/button.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "frontend/worldmap/armada_ship.h"
#include "frontend/worldmap/exit_word_map_button.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_cursor_interact.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/map_ship.h"
#include "frontend/worldmap/star_builder.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_icon.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/worldmap/world_select_audio.h"
#include "text/game_text.h"
#include "text/hud/number.h"
#include "text/localized_text_database.h"

namespace {

// Covers the level and world data and the unlocker. A chain is one statement, so a new entry goes
// before its closing semicolon and must name a member of the class given in that chain's Register
// call.
void RegisterRegistry(engine::TypeRegistry& r) {
    // MapShip depends on two of these fields: completed and levelFileName together decide in its
    // Start whether the ship is blown up or is already a wreck.
    r.Register<Level>("Level")
        .FZ_FIELD(Level, levelScene)
        .FZ_FIELD(Level, levelName)
        .FZ_FIELD(Level, levelFileName)
        .FZ_FIELD(Level, localizedLevelName)
        .FZ_FIELD(Level, totalCoins)
        .FZ_FIELD(Level, coins)
        .FZ_FIELD(Level, bigCoin)
        .FZ_FIELD(Level, completed)
        .FZ_FIELD(Level, unlocked)
        .FZ_FIELD(Level, debug)
        .FZ_FIELD(Level, bossLevel)
        .FZ_FIELD(Level, worldLevelIndex)
        .FZ_FIELD(Level, lockedSprite)
        .FZ_FIELD(Level, notcompletedSprite)
        .FZ_FIELD(Level, completedSprite)
        .FZ_FIELD(Level, darwingLine)
        .FZ_FIELD(Level, lineTime)
        .FZ_FIELD(Level, limeTimer)
        .FZ_FIELD(Level, audioSlot)
        .Op("SaveLevel", &Level::SaveLevel)
        .Op("Unlock", &Level::Unlock)
        .Op("DrawLineToThisLevel", &Level::DrawLineToThisLevel);
    r.Register<World>("World")
        .FZ_FIELD(World, worldName)
        .FZ_FIELD(World, levels)
        .FZ_FIELD(World, levelLineMaterial)
        .FZ_FIELD(World, bossLineMaterial)
        .FZ_FIELD(World, unlockLevelCount)
        .FZ_FIELD(World, locked)
        .FZ_FIELD(World, levelsUnlocked)
        .FZ_FIELD(World, percentComplete)
        .Op("GatherWorldData", &World::GatherWorldData);
    // Only the SaveGame operation is entered here; no field of LevelList is listed.
    r.Register<LevelList>("LevelList").Op("SaveGame", &LevelList::SaveGame);
    using U = LevelUnlocker;
    // The alias merely shortens the macro's type argument; the registered name is still the full
    // string. While levelUnlocking or worldUnlocking is true, MapShip::Update holds its explosion
    // back.
    r.Register<U>("LevelUnlocker")
        .FZ_FIELD(U, totalUnlockedLevels)
        .FZ_FIELD(U, flagForUnlock)
        .FZ_FIELD(U, armada)
        .FZ_FIELD(U, demoArmada)
        .FZ_FIELD(U, armadaCutscene)
        .FZ_FIELD(U, setup)
        .FZ_FIELD(U, saveNotice)
        .FZ_FIELD(U, levelUnlockPoof)
        .FZ_FIELD(U, savingPopup)
        .FZ_FIELD(U, levelUnlocking)
        .FZ_FIELD(U, worldUnlocking)
        .FZ_FIELD(U, worldBeaten)
        .FZ_FIELD(U, unlockedAll)
        .FZ_FIELD(U, levelReportSender)
        .Op("UnlockAll", &U::UnlockAll);
}

// Aliases are local to each helper and their letters are used again further down: M is MapMouse
// here but MapShip in RegisterSkyAndShips, and A is WorldSelectAudio here but ArmadaShip there.
// Check the using line above a chain before copying entries between helpers.
void RegisterMap(engine::TypeRegistry& r) {
    using C = WorldMapController;
    r.Register<C>("WorldMapController")
        .FZ_FIELD(C, modalMask)
        .FZ_FIELD(C, mask)
        .FZ_FIELD(C, inWorld)
        .FZ_FIELD(C, transitioning)
        .FZ_FIELD(C, leavingWorld)
        .FZ_FIELD(C, transitionPercent)
        .FZ_FIELD(C, transitionTime)
        .FZ_FIELD(C, transitionDirection)
        .Op("ExitWorld", &C::ExitWorld);
    using M = MapMouse;
    // Lists the clips, the speed and the walking state, but not levelPoints, the engine::Ref
    // members or playerInputs, which therefore have to be set by code at run time. The string of
    // an operation is independent of the method's name: "Footstep" leads to PlayFootstep, so the
    // method can be renamed freely, while a changed string would no longer match the event in the
    // walk clip.
    r.Register<M>("MapMouse")
        .FZ_FIELD(M, stand)
        .FZ_FIELD(M, ganbare)
        .FZ_FIELD(M, walk)
        .FZ_FIELD(M, speed)
        .FZ_FIELD(M, currentLevel)
        .FZ_FIELD(M, nextOnPath)
        .FZ_FIELD(M, goalLevel)
        .FZ_FIELD(M, percentBetweenWaypoints)
        .FZ_FIELD(M, walking)
        .FZ_FIELD(M, ganbareMode)
        .FZ_FIELD(M, mapFootstep)
        .FZ_FIELD(M, footstepSlot)
        .FZ_FIELD(M, shipDefeated)
        .FZ_FIELD(M, worldSetupComplete)
        .FZ_FIELD(M, enteringLevel)
        .FZ_FIELD(M, levelArriveSoundPlayed)
        .Op("NoWorld", &M::NoWorld)
        .Op("Footstep", &M::PlayFootstep);  // the walk clip's footstep event
    // Entered by name alone, with no fields or operations.
    r.Register<LevelCursorInteractManager>("LevelCursorInteractManager");
    using I = LevelCursorInteract;
    r.Register<I>("LevelCursorInteract")
        .FZ_FIELD(I, changeCursor)
        .FZ_FIELD(I, selectRadius)
        .FZ_FIELD(I, selected)
        .Op("GoToLevel", &I::GoToLevel)
        .Op("EnterLevel", &I::EnterLevel);
    // Button is given as a second type argument, which is why its header is included above; Button
    // itself is not registered in these helpers. ExitMinigameScreenButton below follows the same
    // pattern.
    r.Register<ExitWordMapButton, Button>("ExitWordMapButton");
    using A = WorldSelectAudio;
    // The member names are used exactly as the class spells them, including exlposion, because the
    // macro refers to the real member. MapShip takes shipExplode from here for its explosion
    // sound.
    r.Register<A>("WorldSelectAudio")
        .FZ_FIELD(A, worldSelectSpace)
        .FZ_FIELD(A, roadBuild)
        .FZ_FIELD(A, preExplosion)
        .FZ_FIELD(A, exlposion)
        .FZ_FIELD(A, arriveAtMapPoint)
        .FZ_FIELD(A, hoverUI)
        .FZ_FIELD(A, clickUI)
        .FZ_FIELD(A, unlockLevel)
        .FZ_FIELD(A, shipExplode);
    using B = LevelInfoBar;
    r.Register<B>("LevelInfoBar")
        .FZ_FIELD(B, cover)
        .FZ_FIELD(B, worldName)
        .FZ_FIELD(B, levelName)
        .FZ_FIELD(B, bossLevelName)
        .FZ_FIELD(B, worldPercentComplete)
        .FZ_FIELD(B, levelsUnlockedTitle)
        .FZ_FIELD(B, foundLevels)
        .FZ_FIELD(B, totalLevels)
        .FZ_FIELD(B, foundCoins)
        .FZ_FIELD(B, totalCoins)
        .FZ_FIELD(B, bigCoin)
        .FZ_FIELD(B, bigCoinNotFound)
        .FZ_FIELD(B, mysteryCoinNumber)
        .FZ_FIELD(B, hideCoinsCover)
        .FZ_FIELD(B, worldDataSprites)
        .FZ_FIELD(B, levelDataSprites)
        .FZ_FIELD(B, hideBlackbar);
    r.Register<InfoBarBorders>("InfoBarBorders")
        .FZ_FIELD(InfoBarBorders, side)
        .FZ_FIELD(InfoBarBorders, inAmount)
        .FZ_FIELD(InfoBarBorders, inMode);
}

void RegisterOverview(engine::TypeRegistry& r) {
    using P = WorldIconPlacer;
    r.Register<P>("WorldIconPlacer")
        .FZ_FIELD(P, radius)
        .FZ_FIELD(P, worlds)
        .FZ_FIELD(P, initialDeg)
        .FZ_FIELD(P, centerPt)
        .FZ_FIELD(P, worldIcons)
        .FZ_FIELD(P, angleSpacing);
    using W = WorldIcon;
    r.Register<W>("WorldIcon")
        .FZ_FIELD(W, world)
        .FZ_FIELD(W, lockedClip)
        .FZ_FIELD(W, unlockedClip)
        .FZ_FIELD(W, addObjectToIcon)
        .FZ_FIELD(W, addedParticle)
        .FZ_FIELD(W, unlockParticleA)
        .FZ_FIELD(W, unlockParticleB)
        .FZ_FIELD(W, unlockParticleExplosion)
        .FZ_FIELD(W, maxAmp)
        .FZ_FIELD(W, minAmp)
        .FZ_FIELD(W, maxFrq)
        .FZ_FIELD(W, minFrq)
        .FZ_FIELD(W, selectRadius)
        .FZ_FIELD(W, changeCursor)
        .FZ_FIELD(W, unlocked)
        .FZ_FIELD(W, selected)
        .FZ_FIELD(W, newContentFlag)
        .Op("Relock", &W::Relock)
        .Op("HideNewContentFlag", &W::HideNewContentFlag);
}

void RegisterSkyAndShips(engine::TypeRegistry& r) {
    using S = StarBuilder;
    // commitBounds is left out because Start derives it from starBounds, so a change to starBounds
    // carries over by itself. The lists of live objects, the star holder and the game manager
    // reference are likewise filled while running.
    r.Register<S>("StarBuilder")
        .FZ_FIELD(S, starBounds)
        .FZ_FIELD(S, starSprites)
        .FZ_FIELD(S, commitSprites)
        .FZ_FIELD(S, numStars)
        .FZ_FIELD(S, commitMinTime)
        .FZ_FIELD(S, commitMaxTime)
        .FZ_FIELD(S, commitSpeed)
        .FZ_FIELD(S, commitTimer)
        .FZ_FIELD(S, starstormChance);
    using A = ArmadaShip;
    // The timer and stage fields here belong to ArmadaShip alone; MapShip below has its own pair
    // under the same names.
    r.Register<A>("ArmadaShip")
        .FZ_FIELD(A, levelNum)
        .FZ_FIELD(A, initalPause)
        .FZ_FIELD(A, pausePerDestination)
        .FZ_FIELD(A, shinkSize)
        .FZ_FIELD(A, enterParticle)
        .FZ_FIELD(A, demoArmadaDestinationYoffset)
        .FZ_FIELD(A, riseAbove)
        .FZ_FIELD(A, time)
        .FZ_FIELD(A, timer)
        .FZ_FIELD(A, stage)
        .FZ_FIELD(A, slot)
        .FZ_FIELD(A, flySound)
        .FZ_FIELD(A, enterSound)
        .FZ_FIELD(A, tutorialReportSender);
    using M = MapShip;
    // Here shipDefeated is the wreck's animation clip, whereas the MapMouse field of the same name
    // is a bool. The sequence state (destryShipEvent, timer, stage, dir) is listed too, and Update
    // relies on stage being 0 when the event begins. The level and renderer references are absent
    // since Start finds them through the parent object.
    r.Register<M>("MapShip")
        .FZ_FIELD(M, ship)
        .FZ_FIELD(M, shipDefeated)
        .FZ_FIELD(M, shipExplosion)
        .FZ_FIELD(M, shipWonSprite)
        .FZ_FIELD(M, destryShipEvent)
        .FZ_FIELD(M, timer)
        .FZ_FIELD(M, stage)
        .FZ_FIELD(M, dir);
}

void RegisterMinigameHub(engine::TypeRegistry& r) {
    using S = MinigameSatellite;
    r.Register<S>("MinigameSatellite")
        .FZ_FIELD(S, visual)
        .FZ_FIELD(S, unlocksAt)
        .FZ_FIELD(S, totalCarrots)
        .FZ_FIELD(S, maxAmp)
        .FZ_FIELD(S, minAmp)
        .FZ_FIELD(S, maxFrq)
        .FZ_FIELD(S, minFrq)
        .FZ_FIELD(S, selectRadius)
        .FZ_FIELD(S, changeCursor)
        .FZ_FIELD(S, minigameWindow)
        .FZ_FIELD(S, selected)
        .FZ_FIELD(S, hidden)
        .Op("Click", &S::Click);
    using Wn = MinigameWindow;
    r.Register<Wn>("MinigameWindow")
        .FZ_FIELD(Wn, carrots)
        .FZ_FIELD(Wn, totalCarrots)
        .FZ_FIELD(Wn, remainingCarrots)
        .FZ_FIELD(Wn, windowAppearing)
        .FZ_FIELD(Wn, games)
        .FZ_FIELD(Wn, gravity)
        .FZ_FIELD(Wn, bouceVal)
        .FZ_FIELD(Wn, velocity)
        .FZ_FIELD(Wn, inGamesWindow)
        .FZ_FIELD(Wn, bounceSound)
        .Op("ShowWindow", &Wn::ShowWindow)
        .Op("HideWindow", &Wn::HideWindow);
    using Cd = MinigameCard;
    r.Register<Cd>("MinigameCard")
        .FZ_FIELD(Cd, gameName)
        .FZ_FIELD(Cd, gameNum)
        .FZ_FIELD(Cd, gameScene)
        .FZ_FIELD(Cd, unlocked)
        .FZ_FIELD(Cd, unlockedArt)
        .FZ_FIELD(Cd, unlockedAnim)
        .FZ_FIELD(Cd, unlockParticleEffect)
        .FZ_FIELD(Cd, gameSR)
        .FZ_FIELD(Cd, shineSR)
        .FZ_FIELD(Cd, unlockedGameSparkles)
        .FZ_FIELD(Cd, silouette)
        .FZ_FIELD(Cd, cost)
        .FZ_FIELD(Cd, costNum)
        .FZ_FIELD(Cd, cantAffordSound)
        .FZ_FIELD(Cd, boundsSize)
        .FZ_FIELD(Cd, over)
        .FZ_FIELD(Cd, window);
    using X = ExitMinigameScreenButton;
    // As with ExitWordMapButton, Button is the second type argument, and only the fields this
    // class names itself are listed.
    r.Register<X, Button>("ExitMinigameScreenButton")
        .FZ_FIELD(X, allowExitWithBButton)
        .FZ_FIELD(X, minigameWindow);
}

}  // namespace

// Nothing is registered until this is called, as no static object here does it on its own. A new
// helper has to be added to this list to take effect, and a new component needs a chain in one of
// the helpers.
void RegisterWorldMapTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterRegistry(r);
    RegisterMap(r);
    RegisterOverview(r);
    RegisterSkyAndShips(r);
    RegisterMinigameHub(r);
}
