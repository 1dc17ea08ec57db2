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
#include "minigames/frame/stand_in_game.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "text/game_text.h"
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

// The memory card game: its manager, the cards, the hearts row and the best-level caption.
void RegisterCardGame(engine::TypeRegistry& r) {
    using C = Card;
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

void RegisterMinigameTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterFrame(r);
    RegisterScores(r);
    RegisterCardGame(r);
}
