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

void RegisterRegistry(engine::TypeRegistry& r) {
    r.Register<Level>("Level")
        .Field("levelScene", &Level::levelScene)
        .Field("levelName", &Level::levelName)
        .Field("levelFileName", &Level::levelFileName)
        .Field("localizedLevelName", &Level::localizedLevelName)
        .Field("totalCoins", &Level::totalCoins)
        .Field("coins", &Level::coins)
        .Field("bigCoin", &Level::bigCoin)
        .Field("completed", &Level::completed)
        .Field("unlocked", &Level::unlocked)
        .Field("debug", &Level::debug)
        .Field("bossLevel", &Level::bossLevel)
        .Field("worldLevelIndex", &Level::worldLevelIndex)
        .Field("lockedSprite", &Level::lockedSprite)
        .Field("notcompletedSprite", &Level::notcompletedSprite)
        .Field("completedSprite", &Level::completedSprite)
        .Field("darwingLine", &Level::darwingLine)
        .Field("lineTime", &Level::lineTime)
        .Field("limeTimer", &Level::limeTimer)
        .Field("audioSlot", &Level::audioSlot)
        .Op("SaveLevel", &Level::SaveLevel)
        .Op("Unlock", &Level::Unlock)
        .Op("DrawLineToThisLevel", &Level::DrawLineToThisLevel);
    r.Register<World>("World")
        .Field("worldName", &World::worldName)
        .Field("levels", &World::levels)
        .Field("levelLineMaterial", &World::levelLineMaterial)
        .Field("bossLineMaterial", &World::bossLineMaterial)
        .Field("unlockLevelCount", &World::unlockLevelCount)
        .Field("locked", &World::locked)
        .Field("levelsUnlocked", &World::levelsUnlocked)
        .Field("percentComplete", &World::percentComplete)
        .Op("GatherWorldData", &World::GatherWorldData);
    r.Register<LevelList>("LevelList").Op("SaveGame", &LevelList::SaveGame);
    using U = LevelUnlocker;
    r.Register<U>("LevelUnlocker")
        .Field("totalUnlockedLevels", &U::totalUnlockedLevels)
        .Field("flagForUnlock", &U::flagForUnlock)
        .Field("armada", &U::armada)
        .Field("demoArmada", &U::demoArmada)
        .Field("armadaCutscene", &U::armadaCutscene)
        .Field("setup", &U::setup)
        .Field("saveNotice", &U::saveNotice)
        .Field("levelUnlockPoof", &U::levelUnlockPoof)
        .Field("savingPopup", &U::savingPopup)
        .Field("levelUnlocking", &U::levelUnlocking)
        .Field("worldUnlocking", &U::worldUnlocking)
        .Field("worldBeaten", &U::worldBeaten)
        .Field("unlockedAll", &U::unlockedAll)
        .Field("levelReportSender", &U::levelReportSender)
        .Op("UnlockAll", &U::UnlockAll);
}

void RegisterMap(engine::TypeRegistry& r) {
    using C = WorldMapController;
    r.Register<C>("WorldMapController")
        .Field("modalMask", &C::modalMask)
        .Field("mask", &C::mask)
        .Field("inWorld", &C::inWorld)
        .Field("transitioning", &C::transitioning)
        .Field("leavingWorld", &C::leavingWorld)
        .Field("transitionPercent", &C::transitionPercent)
        .Field("transitionTime", &C::transitionTime)
        .Field("transitionDirection", &C::transitionDirection)
        .Op("ExitWorld", &C::ExitWorld);
    using M = MapMouse;
    r.Register<M>("MapMouse")
        .Field("stand", &M::stand)
        .Field("ganbare", &M::ganbare)
        .Field("walk", &M::walk)
        .Field("speed", &M::speed)
        .Field("currentLevel", &M::currentLevel)
        .Field("nextOnPath", &M::nextOnPath)
        .Field("goalLevel", &M::goalLevel)
        .Field("percentBetweenWaypoints", &M::percentBetweenWaypoints)
        .Field("walking", &M::walking)
        .Field("ganbareMode", &M::ganbareMode)
        .Field("mapFootstep", &M::mapFootstep)
        .Field("footstepSlot", &M::footstepSlot)
        .Field("shipDefeated", &M::shipDefeated)
        .Field("worldSetupComplete", &M::worldSetupComplete)
        .Field("enteringLevel", &M::enteringLevel)
        .Field("levelArriveSoundPlayed", &M::levelArriveSoundPlayed)
        .Op("NoWorld", &M::NoWorld)
        .Op("Footstep", &M::PlayFootstep);  // the walk clip's footstep event
    r.Register<LevelCursorInteractManager>("LevelCursorInteractManager");
    using I = LevelCursorInteract;
    r.Register<I>("LevelCursorInteract")
        .Field("changeCursor", &I::changeCursor)
        .Field("selectRadius", &I::selectRadius)
        .Field("selected", &I::selected)
        .Op("GoToLevel", &I::GoToLevel)
        .Op("EnterLevel", &I::EnterLevel);
    r.Register<ExitWordMapButton, Button>("ExitWordMapButton");
    using A = WorldSelectAudio;
    r.Register<A>("WorldSelectAudio")
        .Field("worldSelectSpace", &A::worldSelectSpace)
        .Field("roadBuild", &A::roadBuild)
        .Field("preExplosion", &A::preExplosion)
        .Field("exlposion", &A::exlposion)
        .Field("arriveAtMapPoint", &A::arriveAtMapPoint)
        .Field("hoverUI", &A::hoverUI)
        .Field("clickUI", &A::clickUI)
        .Field("unlockLevel", &A::unlockLevel)
        .Field("shipExplode", &A::shipExplode);
    using B = LevelInfoBar;
    r.Register<B>("LevelInfoBar")
        .Field("cover", &B::cover)
        .Field("worldName", &B::worldName)
        .Field("levelName", &B::levelName)
        .Field("bossLevelName", &B::bossLevelName)
        .Field("worldPercentComplete", &B::worldPercentComplete)
        .Field("levelsUnlockedTitle", &B::levelsUnlockedTitle)
        .Field("foundLevels", &B::foundLevels)
        .Field("totalLevels", &B::totalLevels)
        .Field("foundCoins", &B::foundCoins)
        .Field("totalCoins", &B::totalCoins)
        .Field("bigCoin", &B::bigCoin)
        .Field("bigCoinNotFound", &B::bigCoinNotFound)
        .Field("mysteryCoinNumber", &B::mysteryCoinNumber)
        .Field("hideCoinsCover", &B::hideCoinsCover)
        .Field("worldDataSprites", &B::worldDataSprites)
        .Field("levelDataSprites", &B::levelDataSprites)
        .Field("hideBlackbar", &B::hideBlackbar);
    r.Register<InfoBarBorders>("InfoBarBorders")
        .Field("side", &InfoBarBorders::side)
        .Field("inAmount", &InfoBarBorders::inAmount)
        .Field("inMode", &InfoBarBorders::inMode);
}

void RegisterOverview(engine::TypeRegistry& r) {
    using P = WorldIconPlacer;
    r.Register<P>("WorldIconPlacer")
        .Field("radius", &P::radius)
        .Field("worlds", &P::worlds)
        .Field("initialDeg", &P::initialDeg)
        .Field("centerPt", &P::centerPt)
        .Field("worldIcons", &P::worldIcons)
        .Field("angleSpacing", &P::angleSpacing);
    using W = WorldIcon;
    r.Register<W>("WorldIcon")
        .Field("world", &W::world)
        .Field("lockedClip", &W::lockedClip)
        .Field("unlockedClip", &W::unlockedClip)
        .Field("addObjectToIcon", &W::addObjectToIcon)
        .Field("addedParticle", &W::addedParticle)
        .Field("unlockParticleA", &W::unlockParticleA)
        .Field("unlockParticleB", &W::unlockParticleB)
        .Field("unlockParticleExplosion", &W::unlockParticleExplosion)
        .Field("maxAmp", &W::maxAmp)
        .Field("minAmp", &W::minAmp)
        .Field("maxFrq", &W::maxFrq)
        .Field("minFrq", &W::minFrq)
        .Field("selectRadius", &W::selectRadius)
        .Field("changeCursor", &W::changeCursor)
        .Field("unlocked", &W::unlocked)
        .Field("selected", &W::selected)
        .Field("newContentFlag", &W::newContentFlag)
        .Op("Relock", &W::Relock)
        .Op("HideNewContentFlag", &W::HideNewContentFlag);
}

void RegisterSkyAndShips(engine::TypeRegistry& r) {
    using S = StarBuilder;
    r.Register<S>("StarBuilder")
        .Field("starBounds", &S::starBounds)
        .Field("starSprites", &S::starSprites)
        .Field("commitSprites", &S::commitSprites)
        .Field("numStars", &S::numStars)
        .Field("commitMinTime", &S::commitMinTime)
        .Field("commitMaxTime", &S::commitMaxTime)
        .Field("commitSpeed", &S::commitSpeed)
        .Field("commitTimer", &S::commitTimer)
        .Field("starstormChance", &S::starstormChance);
    using A = ArmadaShip;
    r.Register<A>("ArmadaShip")
        .Field("levelNum", &A::levelNum)
        .Field("initalPause", &A::initalPause)
        .Field("pausePerDestination", &A::pausePerDestination)
        .Field("shinkSize", &A::shinkSize)
        .Field("enterParticle", &A::enterParticle)
        .Field("demoArmadaDestinationYoffset", &A::demoArmadaDestinationYoffset)
        .Field("riseAbove", &A::riseAbove)
        .Field("time", &A::time)
        .Field("timer", &A::timer)
        .Field("stage", &A::stage)
        .Field("slot", &A::slot)
        .Field("flySound", &A::flySound)
        .Field("enterSound", &A::enterSound)
        .Field("tutorialReportSender", &A::tutorialReportSender);
    using M = MapShip;
    r.Register<M>("MapShip")
        .Field("ship", &M::ship)
        .Field("shipDefeated", &M::shipDefeated)
        .Field("shipExplosion", &M::shipExplosion)
        .Field("shipWonSprite", &M::shipWonSprite)
        .Field("destryShipEvent", &M::destryShipEvent)
        .Field("timer", &M::timer)
        .Field("stage", &M::stage)
        .Field("dir", &M::dir);
}

void RegisterMinigameHub(engine::TypeRegistry& r) {
    using S = MinigameSatellite;
    r.Register<S>("MinigameSatellite")
        .Field("visual", &S::visual)
        .Field("unlocksAt", &S::unlocksAt)
        .Field("totalCarrots", &S::totalCarrots)
        .Field("maxAmp", &S::maxAmp)
        .Field("minAmp", &S::minAmp)
        .Field("maxFrq", &S::maxFrq)
        .Field("minFrq", &S::minFrq)
        .Field("selectRadius", &S::selectRadius)
        .Field("changeCursor", &S::changeCursor)
        .Field("minigameWindow", &S::minigameWindow)
        .Field("selected", &S::selected)
        .Field("hidden", &S::hidden)
        .Op("Click", &S::Click);
    using Wn = MinigameWindow;
    r.Register<Wn>("MinigameWindow")
        .Field("carrots", &Wn::carrots)
        .Field("totalCarrots", &Wn::totalCarrots)
        .Field("remainingCarrots", &Wn::remainingCarrots)
        .Field("windowAppearing", &Wn::windowAppearing)
        .Field("games", &Wn::games)
        .Field("gravity", &Wn::gravity)
        .Field("bouceVal", &Wn::bouceVal)
        .Field("velocity", &Wn::velocity)
        .Field("inGamesWindow", &Wn::inGamesWindow)
        .Field("bounceSound", &Wn::bounceSound)
        .Op("ShowWindow", &Wn::ShowWindow)
        .Op("HideWindow", &Wn::HideWindow);
    using Cd = MinigameCard;
    r.Register<Cd>("MinigameCard")
        .Field("gameName", &Cd::gameName)
        .Field("gameNum", &Cd::gameNum)
        .Field("gameScene", &Cd::gameScene)
        .Field("unlocked", &Cd::unlocked)
        .Field("unlockedArt", &Cd::unlockedArt)
        .Field("unlockedAnim", &Cd::unlockedAnim)
        .Field("unlockParticleEffect", &Cd::unlockParticleEffect)
        .Field("gameSR", &Cd::gameSR)
        .Field("shineSR", &Cd::shineSR)
        .Field("unlockedGameSparkles", &Cd::unlockedGameSparkles)
        .Field("silouette", &Cd::silouette)
        .Field("cost", &Cd::cost)
        .Field("costNum", &Cd::costNum)
        .Field("cantAffordSound", &Cd::cantAffordSound)
        .Field("boundsSize", &Cd::boundsSize)
        .Field("over", &Cd::over)
        .Field("window", &Cd::window);
    using X = ExitMinigameScreenButton;
    r.Register<X, Button>("ExitMinigameScreenButton")
        .Field("allowExitWithBButton", &X::allowExitWithBButton)
        .Field("minigameWindow", &X::minigameWindow);
}

}  // namespace

void RegisterWorldMapTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterRegistry(r);
    RegisterMap(r);
    RegisterOverview(r);
    RegisterSkyAndShips(r);
    RegisterMinigameHub(r);
}
