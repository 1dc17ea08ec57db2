#include "minigames/register_minigame_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/menus/menu_item.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/frame/stand_in_game.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "minigames/treasure/coin_game_manager.h"
#include "minigames/treasure/pirate_treasure.h"
#include "minigames/treasure/treasure_cat.h"
#include "text/hud/number.h"
#include "text/localized_text_database.h"
#include "text/writer/cutscene_text.h"

namespace {

void RegisterFrame(engine::TypeRegistry& r) {
    using M = MinigameMenu;
    r.Register<M>("MinigameMenu")
        .FZ_FIELD(M, content)
        .FZ_FIELD(M, endGameRequest)
        .FZ_FIELD(M, hidden)
        .FZ_FIELD(M, noClickTimer)
        .FZ_FIELD(M, noClickTime)
        .FZ_FIELD(M, menuMusic)
        .Op("Hide", &M::Hide)
        .Op("PlayMenuMusic", &M::PlayMenuMusic);
    r.Register<MinigameMenuPlay, MenuItem>("MinigameMenuPlay")
        .FZ_FIELD(MinigameMenuPlay, readyForPlay);
    r.Register<MinigameMenuInstructions, MenuItem>("MinigameMenuInstructions")
        .FZ_FIELD(MinigameMenuInstructions, instructions);
    r.Register<MinigameMenuScores, MenuItem>("MinigameMenuScores");
    r.Register<MinigameMenuExit, MenuItem>("MinigameMenuExit");
    r.Register<MenuItemEndMinigame, MenuItem>("MenuItemEndMinigame");
    using I = MinigameInstructions;
    r.Register<I>("MinigameInstructions")
        .FZ_FIELD(I, localizedTextDatabase)
        .FZ_FIELD(I, key)
        .FZ_FIELD(I, instructionsText)
        .FZ_FIELD(I, hidden)
        .FZ_FIELD(I, noClickTimer)
        .FZ_FIELD(I, noClickTime)
        .Op("Show", &I::Show)
        .Op("Hide", &I::Hide);
    using G = StandInMinigame;
    r.Register<G>("StandInMinigame")
        .FZ_FIELD(G, roundTime)
        .FZ_FIELD(G, roundTimer)
        .FZ_FIELD(G, points)
        .FZ_FIELD(G, state)
        .FZ_FIELD(G, board)
        .FZ_FIELD(G, pointsNumber)
        .FZ_FIELD(G, timeNumber)
        .FZ_FIELD(G, gameOverText)
        .FZ_FIELD(G, gameOverWait)
        .FZ_FIELD(G, gameOverTimer)
        .FZ_FIELD(G, roundMusic)
        .FZ_FIELD(G, pointSound);
}

void RegisterScores(engine::TypeRegistry& r) {
    using S = MinigameScores;
    r.Register<S>("MinigameScores")
        .FZ_FIELD(S, gameNo)
        .FZ_FIELD(S, scores)
        .FZ_FIELD(S, highScoreNumber)
        .FZ_FIELD(S, highScoreSpacing)
        .FZ_FIELD(S, highScoreYStart)
        .FZ_FIELD(S, hidden)
        .FZ_FIELD(S, nonInterractDelay)
        .FZ_FIELD(S, noninterractTimer)
        .FZ_FIELD(S, leaveScoreScreenSound)
        .Op("Hide", &S::Hide);
    using B = ScoreBounce;
    r.Register<B>("ScoreBounce")
        .FZ_FIELD(B, delay)
        .FZ_FIELD(B, bouncePower)
        .FZ_FIELD(B, gravity)
        .FZ_FIELD(B, velocity)
        .FZ_FIELD(B, bounceMod)
        .FZ_FIELD(B, origin);
    r.Register<ColorRainbow>("ColorRainbow").FZ_FIELD(ColorRainbow, Speed);
    using T = GameOverText;
    r.Register<T>("GameOverText")
        .FZ_FIELD(T, gravity)
        .FZ_FIELD(T, bouceVal)
        .FZ_FIELD(T, velocity)
        .FZ_FIELD(T, bouncing)
        .FZ_FIELD(T, disabledPos)
        .FZ_FIELD(T, bounceSound)
        .Op("Begin", &T::Begin)
        .Op("Reset", &T::Reset);
}

void RegisterTreasureCats(engine::TypeRegistry& r) {
    using M = CoinGameManager;
    r.Register<M>("CoinGameManager")
        .FZ_FIELD(M, gameStarted)
        .FZ_FIELD(M, hudHidden)
        .FZ_FIELD(M, cat)
        .FZ_FIELD(M, coin)
        .FZ_FIELD(M, greenGem)
        .FZ_FIELD(M, blueGem)
        .FZ_FIELD(M, redGem)
        .FZ_FIELD(M, whistle)
        .FZ_FIELD(M, music)
        .FZ_FIELD(M, cats)
        .FZ_FIELD(M, hitParticle)
        .FZ_FIELD(M, hitSound)
        .FZ_FIELD(M, maxCats)
        .FZ_FIELD(M, catSpawnTimer)
        .FZ_FIELD(M, catSpawnChance)
        .FZ_FIELD(M, catChanceIncrease)
        .FZ_FIELD(M, gameTime)
        .FZ_FIELD(M, gameSpeed)
        .FZ_FIELD(M, maxSpeed)
        .FZ_FIELD(M, gameTimer)
        .FZ_FIELD(M, gameEnd)
        .FZ_FIELD(M, scoreNum)
        .FZ_FIELD(M, score)
        .FZ_FIELD(M, newGameTime)
        .FZ_FIELD(M, clickOccured)
        .Op("NewGame", &M::NewGame)
        .Op("ResetGame", &M::ResetGame);
    using C = TreasureCat;
    r.Register<C>("TreasureCat")
        .FZ_FIELD(C, hasGem)
        .FZ_FIELD(C, state)
        .FZ_FIELD(C, timer)
        .FZ_FIELD(C, pickupSound)
        .FZ_FIELD(C, hitParticle)
        .FZ_FIELD(C, scoreParticle)
        .FZ_FIELD(C, hitSound)
        .FZ_FIELD(C, score)
        .FZ_FIELD(C, treasure)
        .FZ_FIELD(C, runSide)
        .FZ_FIELD(C, runDown)
        .FZ_FIELD(C, runSideCarry)
        .FZ_FIELD(C, runDownCarry)
        .FZ_FIELD(C, peekSide)
        .FZ_FIELD(C, hit)
        .FZ_FIELD(C, stopped)
        .FZ_FIELD(C, moveDir)
        .FZ_FIELD(C, facing)
        .FZ_FIELD(C, speed)
        .FZ_FIELD(C, normalSpeed)
        .FZ_FIELD(C, fleeSpeed)
        .FZ_FIELD(C, hitFleeSpeed)
        .FZ_FIELD(C, destinaiton);
    using T = PirateTreasure;
    r.Register<T>("PirateTreasure")
        .FZ_FIELD(T, points)
        .FZ_FIELD(T, treasureArt)
        .FZ_FIELD(T, shadowArt)
        .FZ_FIELD(T, bounceSound)
        .FZ_FIELD(T, carriedBy)
        .FZ_FIELD(T, realPos)
        .FZ_FIELD(T, moving)
        .FZ_FIELD(T, xyDir)
        .FZ_FIELD(T, zVelocity)
        .FZ_FIELD(T, zHeight)
        .FZ_FIELD(T, bonce)
        .FZ_FIELD(T, zGravity);
    using L = MinigameTreasureList;
    r.Register<L>("MinigameTreasureList")
        .FZ_FIELD(L, treasure)
        .FZ_FIELD(L, availibleTreasure)
        .Op("ClearTreasure", &L::ClearTreasure);
    using E = MiniGameEnd;
    r.Register<E>("MiniGameEnd")
        .FZ_FIELD(E, score500partcile)
        .FZ_FIELD(E, score1000partcile)
        .FZ_FIELD(E, score2000partcile)
        .FZ_FIELD(E, score4000partcile)
        .FZ_FIELD(E, scoreSound)
        .FZ_FIELD(E, timer)
        .FZ_FIELD(E, timeToNextTreasure)
        .Op("GameEnd", &E::GameEnd);
    r.Register<CoinCat>("CoinCat");
}

}  // namespace

void RegisterMinigameTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterFrame(r);
    RegisterScores(r);
    RegisterTreasureCats(r);
}
