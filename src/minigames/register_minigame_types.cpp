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

}  // namespace

void RegisterMinigameTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterFrame(r);
    RegisterScores(r);
}
