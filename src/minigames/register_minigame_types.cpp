/*
 * Enters the minigame classes in the engine's type registry, giving a name for each class and,
 * where it has them, the members exposed as fields and the methods exposed as operations.
 * RegisterMinigameTypes fetches the registry once and passes it by reference through one helper
 * per group of classes. Most fields go through FZ_FIELD, while four lists in the block game use
 * Field with a check that returns a complaint or an empty string.
 */
#include "minigames/register_minigame_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/menus/menu_item.h"
#include "minigames/cards/card.h"
#include "minigames/cards/card_game_health.h"
#include "minigames/cards/card_game_manager.h"
#include "minigames/cards/card_game_top_score.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "minigames/surf/surf_fuzzle.h"
#include "minigames/surf/surf_game_manager.h"
#include "minigames/surf/surf_objects.h"
#include "minigames/treasure/coin_game_manager.h"
#include "minigames/treasure/pirate_treasure.h"
#include "minigames/treasure/treasure_cat.h"
#include "text/game_text.h"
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

// The anonymous namespace keeps these helper names local to this source file. The short aliases
// are local to their function too: M is MinigameMenu here but CoinGameManager, SurfGameManager,
// TetrisMarble and CardGameManager further down, so an entry pasted into another helper can bind
// to a different class.
void RegisterFrame(engine::TypeRegistry& r) {
    using M = MinigameMenu;
    // The registry is handed this string, not the C++ identifier, so renaming the class does not
    // rename the entry. Instance and gm are not listed; Awake fills them, and it also sets hidden
    // to false whatever the field held before. Show takes a bool and is not among the operations,
    // while Hide and PlayMenuMusic take no arguments.
    r.Register<M>("MinigameMenu")
        .FZ_FIELD(M, content)
        .FZ_FIELD(M, endGameRequest)
        .FZ_FIELD(M, hidden)
        .FZ_FIELD(M, noClickTimer)
        .FZ_FIELD(M, noClickTime)
        .FZ_FIELD(M, menuMusic)
        .Op("Hide", &M::Hide)
        .Op("PlayMenuMusic", &M::PlayMenuMusic);
    // Names MenuItem as a second type, as do the four entries after it. readyForPlay is the flag
    // StandInMinigame::Update waits for in its menu state and clears when a round starts.
    r.Register<MinigameMenuPlay, MenuItem>("MinigameMenuPlay")
        .FZ_FIELD(MinigameMenuPlay, readyForPlay);
    r.Register<MinigameMenuInstructions, MenuItem>("MinigameMenuInstructions")
        .FZ_FIELD(MinigameMenuInstructions, instructions);
    // This entry and the two after it add no fields or operations, yet they need their lines to be
    // in the registry under their own names.
    r.Register<MinigameMenuScores, MenuItem>("MinigameMenuScores");
    r.Register<MinigameMenuExit, MenuItem>("MinigameMenuExit");
    r.Register<MenuItemEndMinigame, MenuItem>("MenuItemEndMinigame");
    using I = MinigameInstructions;
    // im, playerInputs and mgm are not listed, because Start looks them up. The value of hidden
    // matters before Start, whose Hide moves the panel only when the flag is false. noClickTimer
    // is a running value that Show overwrites with noClickTime.
    r.Register<I>("MinigameInstructions")
        .FZ_FIELD(I, localizedTextDatabase)
        .FZ_FIELD(I, key)
        .FZ_FIELD(I, instructionsText)
        .FZ_FIELD(I, hidden)
        .FZ_FIELD(I, noClickTimer)
        .FZ_FIELD(I, noClickTime)
        .Op("Show", &I::Show)
        .Op("Hide", &I::Hide);
}

void RegisterScores(engine::TypeRegistry& r) {
    using S = MinigameScores;
    // AddScore and Show, which StandInMinigame calls with arguments, are not listed as operations;
    // Hide is.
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
    // gravity and velocity are names GameOverText has too. Fields are added to the type being
    // registered, so the two sets stay apart.
    r.Register<B>("ScoreBounce")
        .FZ_FIELD(B, delay)
        .FZ_FIELD(B, bouncePower)
        .FZ_FIELD(B, gravity)
        .FZ_FIELD(B, velocity)
        .FZ_FIELD(B, bounceMod)
        .FZ_FIELD(B, origin);
    r.Register<ColorRainbow>("ColorRainbow").FZ_FIELD(ColorRainbow, Speed);
    using T = GameOverText;
    // StandInMinigame depends on three of these members: it reads bouncing to hold the menu back
    // until the caption settles, calls Begin after a round without a score table, and calls Reset
    // on its way back to the menu state. A change to their meaning reaches that code as well.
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
    // ResetGame is also an operation on SurfGameManager, BlockLibrary and CardGameManager, so the
    // operation name alone does not tell which type is meant.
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
    // Member names are passed as the class declares them, destinaiton included; respelling one
    // here without changing the class does not compile. No operations are listed, so this entry
    // offers data alone.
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
    // T is PirateTreasure here, GameOverText in RegisterScores and CardGameTopScore in
    // RegisterCardGame. bounceSound exists on the first two, so a line copied between them can
    // compile against the wrong class.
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
    // Four particle members differ by the number in their names: 500, 1000, 2000 and 4000. Another
    // such member in the class would need its own line here.
    r.Register<E>("MiniGameEnd")
        .FZ_FIELD(E, score500partcile)
        .FZ_FIELD(E, score1000partcile)
        .FZ_FIELD(E, score2000partcile)
        .FZ_FIELD(E, score4000partcile)
        .FZ_FIELD(E, scoreSound)
        .FZ_FIELD(E, timer)
        .FZ_FIELD(E, timeToNextTreasure)
        .Op("GameEnd", &E::GameEnd);
    // Registered by name alone, with neither fields nor operations.
    r.Register<CoinCat>("CoinCat");
}


void RegisterSurf(engine::TypeRegistry& r) {
    using M = SurfGameManager;
    // The pickup and enemy members run in parallel, but their names do not follow one pattern:
    // pickupSpawnBase stands against enemySpawnerBase, and minSpawnY against minSpawnYEnemy. When
    // extending one group from the other, take the names from the class.
    r.Register<M>("SurfGameManager")
        .FZ_FIELD(M, gameStarted)
        .FZ_FIELD(M, gameMusic)
        .FZ_FIELD(M, score)
        .FZ_FIELD(M, gameTimer)
        .FZ_FIELD(M, fruitsCollected)
        .FZ_FIELD(M, jumpsHit)
        .FZ_FIELD(M, hitsTaken)
        .FZ_FIELD(M, pentatyMultiplier)
        .FZ_FIELD(M, multiplierPerFruit)
        .FZ_FIELD(M, multiplierPerJump)
        .FZ_FIELD(M, hudHidden)
        .FZ_FIELD(M, gameOver)
        .FZ_FIELD(M, gameEndSound)
        .FZ_FIELD(M, totalGameTime)
        .FZ_FIELD(M, gameTime)
        .FZ_FIELD(M, speedMultiplier)
        .FZ_FIELD(M, addedJumpSpeed)
        .FZ_FIELD(M, maxSpeedMultiplier)
        .FZ_FIELD(M, timeToMaxSpeed)
        .FZ_FIELD(M, maxSpeedTimer)
        .FZ_FIELD(M, controlLooseness)
        .FZ_FIELD(M, maxControlLooseness)
        .FZ_FIELD(M, spawnedStuff)
        .FZ_FIELD(M, pickups)
        .FZ_FIELD(M, pickupSpawnBase)
        .FZ_FIELD(M, pickupSpawnTimer)
        .FZ_FIELD(M, pickupSpawnTime)
        .FZ_FIELD(M, pickupSawpnChance)
        .FZ_FIELD(M, spawnX)
        .FZ_FIELD(M, minSpawnY)
        .FZ_FIELD(M, maxSpawnY)
        .FZ_FIELD(M, enemies)
        .FZ_FIELD(M, enemySpawnerBase)
        .FZ_FIELD(M, enemySpawnTimer)
        .FZ_FIELD(M, enemySpawnTime)
        .FZ_FIELD(M, enemySawpnChance)
        .FZ_FIELD(M, minSpawnYEnemy)
        .FZ_FIELD(M, maxSpawnYEnemy)
        .FZ_FIELD(M, reduceSpawnTimerByMax)
        .FZ_FIELD(M, surfingPoints)
        .Op("GameStart", &M::GameStart)
        .Op("GameEnd", &M::GameEnd)
        .Op("ResetGame", &M::ResetGame);
    using F = SurfFuzzle;
    // The board and fuzzle members share five suffixes, Down, Straight, Up, Wipeout and Jump, so a
    // sixth for both would need two lines. HitJump is the one method exposed.
    r.Register<F>("SurfFuzzle")
        .FZ_FIELD(F, sortPoint)
        .FZ_FIELD(F, hitRadius)
        .FZ_FIELD(F, hitOffset)
        .FZ_FIELD(F, speed)
        .FZ_FIELD(F, downPull)
        .FZ_FIELD(F, maxYSpeed)
        .FZ_FIELD(F, minYSpeed)
        .FZ_FIELD(F, downPullMax)
        .FZ_FIELD(F, tapSpeed)
        .FZ_FIELD(F, initalDriftoff)
        .FZ_FIELD(F, initalDriftoffTimer)
        .FZ_FIELD(F, wipingOut)
        .FZ_FIELD(F, maxY)
        .FZ_FIELD(F, minY)
        .FZ_FIELD(F, fallBackSpeed)
        .FZ_FIELD(F, resetTimer)
        .FZ_FIELD(F, resetTime)
        .FZ_FIELD(F, wipeoutParticle)
        .FZ_FIELD(F, wipeoutParticle2)
        .FZ_FIELD(F, leaveSpeed)
        .FZ_FIELD(F, leaveVelocityRate)
        .FZ_FIELD(F, startPos)
        .FZ_FIELD(F, invincibility)
        .FZ_FIELD(F, invinciblityTime)
        .FZ_FIELD(F, boardSR)
        .FZ_FIELD(F, fuzzleSR)
        .FZ_FIELD(F, surfJumpShadow)
        .FZ_FIELD(F, jumping)
        .FZ_FIELD(F, jumpVelocity)
        .FZ_FIELD(F, jumpGravity)
        .FZ_FIELD(F, jumpStartY)
        .FZ_FIELD(F, jumpBounced)
        .FZ_FIELD(F, canInterract)
        .FZ_FIELD(F, boardDown)
        .FZ_FIELD(F, boardStraight)
        .FZ_FIELD(F, boardUp)
        .FZ_FIELD(F, boardWipeout)
        .FZ_FIELD(F, boardJump)
        .FZ_FIELD(F, fuzzleDown)
        .FZ_FIELD(F, fuzzleStraight)
        .FZ_FIELD(F, fuzzleUp)
        .FZ_FIELD(F, fuzzleWipeout)
        .FZ_FIELD(F, fuzzleJump)
        .FZ_FIELD(F, hitWater)
        .FZ_FIELD(F, wipeoutSound)
        .Op("HitJump", &F::HitJump);
    using P = SuftPickup;
    // speed, waveGravity and vanishX recur on SuftRamp and SurfEnemy. The three classes are
    // registered without a second type, so each has its own lines and a change to one entry does
    // not reach the others.
    r.Register<P>("SuftPickup")
        .FZ_FIELD(P, points)
        .FZ_FIELD(P, pickupSound)
        .FZ_FIELD(P, pickupParticke)
        .FZ_FIELD(P, speed)
        .FZ_FIELD(P, waveGravity)
        .FZ_FIELD(P, vanishX);
    using R = SuftRamp;
    // Two members have an offset partner: rampBounds with rampBoundsOffset, and
    // bounceOffRampBounds with bounceOffRampBoundsOffset. Keep both halves listed, or a pair is
    // only partly exposed.
    r.Register<R>("SuftRamp")
        .FZ_FIELD(R, points)
        .FZ_FIELD(R, rampSound)
        .FZ_FIELD(R, bounceOffSound)
        .FZ_FIELD(R, collisionOffset)
        .FZ_FIELD(R, rampBounds)
        .FZ_FIELD(R, rampBoundsOffset)
        .FZ_FIELD(R, bounceOffRampBounds)
        .FZ_FIELD(R, bounceOffRampBoundsOffset)
        .FZ_FIELD(R, bounceSoundCooldown)
        .FZ_FIELD(R, speed)
        .FZ_FIELD(R, waveGravity)
        .FZ_FIELD(R, vanishX);
    using E = SurfEnemy;
    r.Register<E>("SurfEnemy")
        .FZ_FIELD(E, collisionSound)
        .FZ_FIELD(E, speed)
        .FZ_FIELD(E, waveGravity)
        .FZ_FIELD(E, vanishX);
    using S = ScorePoint;
    r.Register<S>("ScorePoint")
        .FZ_FIELD(S, moveCurve)
        .FZ_FIELD(S, initialVelocity)
        .FZ_FIELD(S, totalTime)
        .FZ_FIELD(S, score)
        .FZ_FIELD(S, colorRotateSpeed)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, scoreCreated);
}

// The block-and-marble game.
void RegisterBlocks(engine::TypeRegistry& r) {
    // Returns a complaint, or an empty string when the list passes. The text has no subject, so it
    // reads on from a field name. The auto parameter lets one check serve lists of different
    // element types, provided they have size(). It captures nothing, so a stored copy holds no
    // reference to this function's locals.
    const auto atLeastColours = [](const auto& list) {
        // If kColours were 5, a list of 3 would give "holds 3 entries, fewer than the 5 block
        // colours", while 5 or more would pass. The entries are counted, not inspected.
        return list.size() < TetrisBlock::kColours
                   ? "holds " + std::to_string(list.size()) + " entries, fewer than the " +
                         std::to_string(TetrisBlock::kColours) + " block colours"
                   : std::string();
    };
    // Follows the same contract, with text meaning a complaint. One entry is enough to pass; the
    // lists it guards are not measured against kColours.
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
    // blockArt and blockParticle go through Field so that the check can be passed as a third
    // argument. Raising kColours raises the length both lists need. Their names are spelled as
    // strings beside the member pointers, so a renamed member leaves the string as it was until
    // that is edited too.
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
    // &G::blocks is formed outside the class, so the member has to stay accessible from here;
    // making it private without granting access breaks the build.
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
    // Like the menu entries in RegisterFrame, this one gives a second type, here TouchButton, and
    // lists no members of its own.
    r.Register<TetrisTouchRotateButton, TouchButton>("TetrisTouchRotateButton");
    using K = TetrisBlockBreaker;
    // score here and score on BlockLibrary are members of separate classes; registering both does
    // not tie their values together.
    r.Register<K>("TetrisBlockBreaker")
        .FZ_FIELD(K, cutParticle)
        .FZ_FIELD(K, cutParticleV)
        .FZ_FIELD(K, slash)
        .FZ_FIELD(K, slashSoundSlot)
        .FZ_FIELD(K, score)
        .FZ_FIELD(K, perBlockTimeDelay)
        .FZ_FIELD(K, delayBreakFrame);
    using L = BlockLibrary;
    // This blocks list is not the one on TetrisBlockGroup, although the two share a name and a
    // check.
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
    // pickUpSound has a capital U, unlike pickupSound on TreasureCat and SuftPickup; C++ names are
    // case-sensitive, so the lines are not interchangeable.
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

// The memory card game: its manager, the cards, the hearts row and the best-level caption.
void RegisterCardGame(engine::TypeRegistry& r) {
    using C = Card;
    // flipToFront and flipToBack are fields, while FlipToFront and FlipToBack are methods; the
    // case of the first letter is the whole difference. FZ_FIELD takes the former and Op the
    // latter.
    r.Register<C>("Card")
        .FZ_FIELD(C, face)
        .FZ_FIELD(C, flipToFront)
        .FZ_FIELD(C, flipToBack)
        .FZ_FIELD(C, flipSound)
        .FZ_FIELD(C, flopSoundSlot)
        .FZ_FIELD(C, sort)
        .FZ_FIELD(C, faceUp)
        .FZ_FIELD(C, flipping)
        .FZ_FIELD(C, moving)
        .FZ_FIELD(C, destination)
        .FZ_FIELD(C, velocity)
        .FZ_FIELD(C, moveSpeed)
        .Op("FlipToFront", &C::FlipToFront)
        .Op("FlipToBack", &C::FlipToBack)
        .Op("MakeFaceObj", &C::MakeFaceObj)
        .Op("ShowFace", &C::ShowFace)
        .Op("HideFace", &C::HideFace)
        .Op("CancelMove", &C::CancelMove)
        .Op("CheckClick", &C::CheckClick);
    using M = CardGameManager;
    // The placement members come in seven pairs, for 15, 12, 10, 9, 8, 6 and 4, each number with a
    // spacing partner. Support for another number would need both lines. level and lastState are
    // plain fields, whereas NextLevel is an operation.
    r.Register<M>("CardGameManager")
        .FZ_FIELD(M, healthHidden)
        .FZ_FIELD(M, topScore)
        .FZ_FIELD(M, cardRef)
        .FZ_FIELD(M, cardCreationPt)
        .FZ_FIELD(M, levelText)
        .FZ_FIELD(M, gameOverText)
        .FZ_FIELD(M, gameStartSound)
        .FZ_FIELD(M, music)
        .FZ_FIELD(M, dealSound)
        .FZ_FIELD(M, moveSound)
        .FZ_FIELD(M, correctMatchSound)
        .FZ_FIELD(M, wrongMatchSound)
        .FZ_FIELD(M, looseGameSound)
        .FZ_FIELD(M, winGameSound)
        .FZ_FIELD(M, faceArt)
        .FZ_FIELD(M, specialArt)
        .FZ_FIELD(M, usedCards)
        .FZ_FIELD(M, level)
        .FZ_FIELD(M, startingCards)
        .FZ_FIELD(M, startingRearrangeNumber)
        .FZ_FIELD(M, numCardsInGame)
        .FZ_FIELD(M, rearrageNumber)
        .FZ_FIELD(M, baseShowCardTime)
        .FZ_FIELD(M, levelTimeAdded)
        .FZ_FIELD(M, levelTimeAddedSmall)
        .FZ_FIELD(M, maxShowCardTime)
        .FZ_FIELD(M, maxNumCards)
        .FZ_FIELD(M, state)
        .FZ_FIELD(M, timer)
        .FZ_FIELD(M, currentCard)
        .FZ_FIELD(M, leftToRearrange)
        .FZ_FIELD(M, playtime)
        .FZ_FIELD(M, won)
        .FZ_FIELD(M, lost)
        .FZ_FIELD(M, maxTries)
        .FZ_FIELD(M, tries)
        .FZ_FIELD(M, lastState)
        .FZ_FIELD(M, placement15)
        .FZ_FIELD(M, placement15spacing)
        .FZ_FIELD(M, placement12)
        .FZ_FIELD(M, placement12spacing)
        .FZ_FIELD(M, placement10)
        .FZ_FIELD(M, placement10spacing)
        .FZ_FIELD(M, placement9)
        .FZ_FIELD(M, placement9spacing)
        .FZ_FIELD(M, placement8)
        .FZ_FIELD(M, placement8spacing)
        .FZ_FIELD(M, placement6)
        .FZ_FIELD(M, placement6spacing)
        .FZ_FIELD(M, placement4)
        .FZ_FIELD(M, placement4spacing)
        .FZ_FIELD(M, clickOccured)
        .FZ_FIELD(M, cardA)
        .FZ_FIELD(M, cardB)
        .Op("ResetGame", &M::ResetGame)
        .Op("HideHealth", &M::HideHealth)
        .Op("ShowHealth", &M::ShowHealth)
        .Op("WinGame", &M::WinGame)
        .Op("EndGame", &M::EndGame)
        .Op("LooseGame", &M::LooseGame)
        .Op("NextLevel", &M::NextLevel);
    using H = CardGameHealth;
    // DebugGainHealth and DebugLooseHealth are fields, while GainHealth and LooseHealth are
    // operations. The member called empty has nothing to do with the empty() call in the list
    // check of RegisterBlocks.
    r.Register<H>("CardGameHealth")
        .FZ_FIELD(H, full)
        .FZ_FIELD(H, empty)
        .FZ_FIELD(H, healthHurt)
        .FZ_FIELD(H, newHeart)
        .FZ_FIELD(H, gainHealthSound)
        .FZ_FIELD(H, gainHealthSoundSlot)
        .FZ_FIELD(H, health)
        .FZ_FIELD(H, initalHealth)
        .FZ_FIELD(H, maxHearts)
        .FZ_FIELD(H, normalPos)
        .FZ_FIELD(H, DebugGainHealth)
        .FZ_FIELD(H, DebugLooseHealth)
        .FZ_FIELD(H, heartSpacing)
        .Op("GainHealth", &H::GainHealth)
        .Op("LooseHealth", &H::LooseHealth)
        .Op("ResetGameHealth", &H::ResetGameHealth)
        .Op("HideHearts", &H::HideHearts)
        .Op("ShowHearts", &H::ShowHearts);
    using T = CardGameTopScore;
    // key and localizedTextDatabase are also fields of MinigameInstructions, but the text member
    // is text here and instructionsText there.
    r.Register<T>("CardGameTopScore")
        .FZ_FIELD(T, topLevel)
        .FZ_FIELD(T, key)
        .FZ_FIELD(T, localizedTextDatabase)
        .FZ_FIELD(T, text)
        .Op("GetHighScore", &T::GetHighScore)
        .Op("ShowTopScoreText", &T::ShowTopScoreText)
        .Op("NewScore", &T::NewScore);
}

}  // namespace

// Has to be called explicitly, before these types are looked up in the registry; no static object
// here registers them at start-up.
void RegisterMinigameTypes() {
    // The reference matters: a plain value would be a copy, if the registry allows one at all, and
    // the entries would go into that copy.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // None of these helpers reads what another has registered. A new helper needs a call here, or
    // its types stay out of the registry although the code compiles.
    RegisterFrame(r);
    RegisterScores(r);
    RegisterTreasureCats(r);
    RegisterSurf(r);
    RegisterBlocks(r);
    RegisterCardGame(r);
}
