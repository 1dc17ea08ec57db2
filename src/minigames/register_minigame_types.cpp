#include "minigames/register_minigame_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/menus/menu_item.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/frame/stand_in_game.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "text/hud/number.h"
#include "text/localized_text_database.h"
#include "text/writer/cutscene_text.h"
// The block-and-marble game.
#include "core/touch/touch_button.h"
#include "engine/anim/animation_clip.h"
#include "engine/render/sprite.h"
#include "minigames/blocks/block_library.h"
#include "minigames/blocks/tetris_block.h"
#include "minigames/blocks/tetris_block_breaker.h"
#include "minigames/blocks/tetris_block_group.h"
#include "minigames/blocks/tetris_gamepad_controls.h"
#include "minigames/blocks/tetris_marble.h"
#include "minigames/blocks/tetris_play_area.h"
#include "minigames/blocks/tetris_touch_rotate_button.h"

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


// The block-and-marble game.
void RegisterBlocks(engine::TypeRegistry& r) {
    const auto atLeastColours = [](const auto& list) {
        return list.size() < TetrisBlock::kColours
                   ? "holds " + std::to_string(list.size()) + " entries, fewer than the " +
                         std::to_string(TetrisBlock::kColours) + " block colours"
                   : std::string();
    };
    const auto notEmpty = [](const auto& list) {
        return list.empty() ? std::string("is empty") : std::string();
    };
    using A = TetrisPlayArea;
    r.Register<A>("TetrisPlayArea")
        .FZ_FIELD(A, startPosOffset)
        .FZ_FIELD(A, width)
        .FZ_FIELD(A, height)
        .FZ_FIELD(A, startPt);
    using B = TetrisBlock;
    r.Register<B>("TetrisBlock")
        .FZ_FIELD(B, blockType)
        .FZ_FIELD(B, bomb)
        .FZ_FIELD(B, wild)
        .FZ_FIELD(B, loc)
        .FZ_FIELD(B, placed)
        .Field("blockArt", &B::blockArt, atLeastColours)
        .Field("blockParticle", &B::blockParticle, atLeastColours)
        .FZ_FIELD(B, pointsParticle)
        .FZ_FIELD(B, wildParticle)
        .FZ_FIELD(B, wildBlockAnimation)
        .FZ_FIELD(B, bombAnimation)
        .FZ_FIELD(B, bombExplodeSound)
        .FZ_FIELD(B, bombExplodeParticle)
        .FZ_FIELD(B, exploding)
        .FZ_FIELD(B, bombParticleCreated)
        .FZ_FIELD(B, bombTimer)
        .FZ_FIELD(B, breaking)
        .FZ_FIELD(B, breakShake)
        .FZ_FIELD(B, shakeBlockSound)
        .FZ_FIELD(B, breakBlockSound)
        .FZ_FIELD(B, breakSoundSlot)
        .FZ_FIELD(B, placeNow)
        .FZ_FIELD(B, linksChecked)
        .Op("Place", &B::Place)
        .Op("Break", &B::Break)
        .Op("BombExplode", &B::BombExplode);
    using G = TetrisBlockGroup;
    r.Register<G>("TetrisBlockGroup")
        .FZ_FIELD(G, newBlock)
        .FZ_FIELD(G, shapeBuilt)
        .FZ_FIELD(G, totalColors)
        .FZ_FIELD(G, possibleColors)
        .FZ_FIELD(G, wildChance)
        .FZ_FIELD(G, originalBlockPos)
        .Field("blocks", &G::blocks, notEmpty)
        .FZ_FIELD(G, ghostBlockSprite)
        .FZ_FIELD(G, shapeHeight)
        .FZ_FIELD(G, shapeWidth)
        .FZ_FIELD(G, shapeOffset)
        .FZ_FIELD(G, invalidPlacementColor)
        .FZ_FIELD(G, placeSound)
        .FZ_FIELD(G, rotTime);
    using H = TetrisGhostBlock;
    r.Register<H>("TetrisGhostBlock").FZ_FIELD(H, loc).FZ_FIELD(H, hideIn);
    using P = TetrisGamepadControls;
    r.Register<P>("TetrisGamepadControls")
        .FZ_FIELD(P, playArea)
        .FZ_FIELD(P, grabLocMoveSound)
        .FZ_FIELD(P, grabLocations)
        .FZ_FIELD(P, cursorTickTime);
    r.Register<TetrisTouchRotateButton, TouchButton>("TetrisTouchRotateButton");
    using K = TetrisBlockBreaker;
    r.Register<K>("TetrisBlockBreaker")
        .FZ_FIELD(K, cutParticle)
        .FZ_FIELD(K, cutParticleV)
        .FZ_FIELD(K, slash)
        .FZ_FIELD(K, slashSoundSlot)
        .FZ_FIELD(K, score)
        .FZ_FIELD(K, perBlockTimeDelay)
        .FZ_FIELD(K, delayBreakFrame);
    using L = BlockLibrary;
    r.Register<L>("BlockLibrary")
        .FZ_FIELD(L, gameStarted)
        .FZ_FIELD(L, gameMusic)
        .Field("blocks", &L::blocks, notEmpty)
        .FZ_FIELD(L, marble)
        .FZ_FIELD(L, marbleSpawnLocation)
        .FZ_FIELD(L, marbleSpawnTimer)
        .FZ_FIELD(L, timerNumber)
        .FZ_FIELD(L, tubeLevels)
        .FZ_FIELD(L, marbleSpawnMaxTime)
        .FZ_FIELD(L, marbleSpawnMinTime)
        .FZ_FIELD(L, percentPerMarble)
        .FZ_FIELD(L, speedPercent)
        .FZ_FIELD(L, spawnMarbleSound)
        .FZ_FIELD(L, looseSound)
        .FZ_FIELD(L, timerTick)
        .FZ_FIELD(L, showScoreSound)
        .FZ_FIELD(L, gameOverText)
        .FZ_FIELD(L, gameOverTime)
        .FZ_FIELD(L, score)
        .Op("ResetGame", &L::ResetGame);
    using M = TetrisMarble;
    r.Register<M>("TetrisMarble")
        .FZ_FIELD(M, collisionMask)
        .FZ_FIELD(M, marbleRadius)
        .FZ_FIELD(M, gravity)
        .FZ_FIELD(M, velocity)
        .FZ_FIELD(M, transferVelocity)
        .FZ_FIELD(M, bounce)
        .FZ_FIELD(M, skinWidth)
        .FZ_FIELD(M, minVelicity)
        .FZ_FIELD(M, pickUpParticle)
        .FZ_FIELD(M, swapParticle)
        .FZ_FIELD(M, bounceSound)
        .FZ_FIELD(M, pickUpSound)
        .FZ_FIELD(M, slot);
}

}  // namespace

void RegisterMinigameTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterFrame(r);
    RegisterScores(r);
    RegisterBlocks(r);
}
