/*
 * Runs a round from a single Update: it reads the press, serves an end request, turns a waiting
 * play request into a start, then lets StepState do the step of the current state. Steps hand over
 * by writing `state` and share `timer` and `currentCard`, so a step that walks the cards puts the
 * index back to 0 before it passes on. Turned cards come in through CardFlipped, which leads to
 * DelayResult and, once no pair is left, through WinGame, VictoryPause and NextLevel to "won". The
 * card list is kept from level to level and topped up; ResetGame empties it.
 */
#include "minigames/cards/card_game_manager.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/math/random.h"
#include "frontend/menus/cursor_selector.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"
#include "minigames/cards/card.h"
#include "minigames/cards/card_game_health.h"
#include "minigames/cards/card_game_top_score.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/score_effects.h"
#include "text/game_text.h"

namespace {
// A timer tested for "at most 0" acts on the frame it reaches 0, also when the frame times summed
// in floats leave a trace of it.
constexpr float kReached = 1e-4f;

// Where the level caption waits out of view.
constexpr engine::Vector3 kCaptionAway{10, 0, 0};

// The first step above `count`, capped at `most`: 6 gives 8, 10 gives 12, and 15 or more gives
// `most`. Each step needs its own case in GetCardPos, and so does the cap.
int NextCount(int count, int most) {
    static constexpr int kSteps[] = {4, 6, 8, 9, 10, 12, 15};
    for (int c : kSteps)
        if (c > count) return std::min(c, most);
    return most;
}
}  // namespace

void CardGameManager::Awake() {
    // A second manager removes itself and leaves the first one registered; OnDestroy compares the
    // instance for the same reason, so the duplicate's end does not clear it.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void CardGameManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void CardGameManager::Start() {
    // Needs the Awake of these singletons to have run: MinigameMenuPlay, for one, sets its
    // Instance there.
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    mgm = MinigameMenu::Instance;
    mgmPlay = MinigameMenuPlay::Instance;
    gm = GameManager::Instance;
    cursor = GameCursor::Instance;
    // A game needs pairs to deal and specials for the odd cards: without them none is started.
    if (faceArt.empty())
        engine::Log::Error("card game \"" + gameObject().name + "\": faceArt is empty");
    if (specialArt.empty())
        engine::Log::Error("card game \"" + gameObject().name + "\": specialArt is empty");
    if (!cardRef) engine::Log::Error("card game \"" + gameObject().name + "\" has no cardRef");
}

bool CardGameManager::WasPressed() const {
    InputManager* input = im.get();
    return (input && input->IsTouch(TouchPhase::Began, false)) ||
           (playerInputs && (playerInputs->Click.WasPressed() ||
                             playerInputs->RightTrigger.WasPressed() ||
                             playerInputs->AButton.WasPressed()));
}

void CardGameManager::Update() {
    clickOccured = WasPressed();
    MinigameMenu* menu = mgm.get();
    if (menu && menu->endGameRequest) {
        // Cleared as it is taken, so one request resets one round. The state becomes "menu" before
        // the test below, which then runs in the same frame.
        menu->endGameRequest = false;
        HideHealth();
        FullClearCards();
        ResetGame();
        state = "menu";
        menu->Show(true);
        if (GameOverText* caption = gameOverText.get()) caption->Reset();
        if (GameCursor* c = cursor.get()) c->ShowCursor();
    }
    if (state == "menu") {
        HideHealth();
        MinigameMenuPlay* play = mgmPlay.get();
        if (play && play->readyForPlay) {
            // Taken before the art is checked: a refused start must not be tried again every
            // frame. The play entry has hidden the menu by then, so a refusal has to show it
            // again.
            play->readyForPlay = false;
            if (!ArtReady() || !cardRef) {
                if (menu) menu->Show(false);
            } else {
                // Resetting at the start as well clears what a finished game left behind, since
                // "gameOver" returns to the menu with its cards and level still in place.
                ResetGame();
                state = "start";
                ShowHealth();
                if (GameManager* g = gm.get(); g && g->am) g->am->PlayBMG(music, true, 1, true);
            }
        }
    }
    StepState();
    // Compared after the step, so a state that is entered and left within one frame is not logged.
    if (state != lastState) {
        engine::Log::Info("STATE: " + state);
        lastState = state;
    }
    if (state != "menu") ListenForPause();
}

// One branch runs per call, so a state set here takes effect on the next frame. The branches that
// only wait leave `timer` below 0, which lets the following step act on its first frame.
void CardGameManager::StepState() {
    const float dt = engine::Time::deltaTime;
    if (state == "start") {
        // Reached for a new game and after each won level. Both flags must drop before play, or
        // DelayResult would not hand the turn back to the player.
        won = lost = false;
        if (CardGameHealth* h = health.get()) h->ShowHearts();
        if (GameOverText* caption = gameOverText.get()) caption->Reset();
        EndPlaytime();
        currentCard = 0;
        MakeCards();
    } else if (state == "showLevelText") {
        timer -= dt;
        if (timer < 0) state = "choose";
    } else if (state == "choose") {
        ChooseCards();
    } else if (state == "deal") {
        DealCards();
    } else if (state == "show") {
        ShowCards();
    } else if (state == "showPause") {
        timer -= dt;
        if (timer < 0) state = "hide";
    } else if (state == "hide") {
        HideCards();
    } else if (state == "hidePause") {
        timer -= dt;
        if (timer < 0) {
            // With no swaps to make, play starts straight away; otherwise the level's swap count
            // is copied, because RearrangeCards counts its copy down while NextLevel still needs
            // the original.
            if (rearrageNumber <= 0) {
                state = "startPlay";
            } else {
                leftToRearrange = rearrageNumber;
                state = "rearrange";
            }
        }
    } else if (state == "rearrange") {
        RearrangeCards();
    } else if (state == "startPlay") {
        PlaySound(gameStartSound);
        StartPlaytime();
        state = "playing";
    } else if (state == "won") {
        GameEndHideCards();
        // Gives the cards turned back just above a second before UnDealCards sends the first one
        // away; a lost game waits two.
        timer = 1;
        state = "undeal";
    } else if (state == "loose") {
        GameEndHideCards();
        timer = 2;
        state = "undeal";
    } else if (state == "undeal") {
        UnDealCards();
    } else if (state == "gameOver") {
        timer -= dt;
        if (timer < 0) {
            if (MinigameMenu* menu = mgm.get()) menu->Show(false);
            if (GameOverText* caption = gameOverText.get()) caption->Reset();
            HideHealth();
            if (GameCursor* c = cursor.get()) c->ShowCursor();
            state = "menu";
        }
    }
}

void CardGameManager::ResetGame() {
    // First, because a VictoryPause still waiting would call NextLevel on the fresh game and raise
    // its level and card count.
    StopWaits();
    if (CardGameHealth* h = health.get()) h->ResetGameHealth();
    HideHealth();
    numCardsInGame = startingCards;
    rearrageNumber = startingRearrangeNumber;
    level = 1;
    timer = 0;
    DestroyCards();
    // The open card (if any) was one of the cards just destroyed.
    cardA.clear();
    cardB.clear();
    cardARef = nullptr;
    cardBRef = nullptr;
}

void CardGameManager::StopWaits() {
    StopRoutine(levelTextWait_);
    StopRoutine(resultWait_);
    StopRoutine(victoryWait_);
    // A stopped ShowLevelText never reaches its own last line, so the caption is put away here.
    if (GameText* caption = levelText.get()) caption->transform().SetPosition(kCaptionAway);
}

void CardGameManager::HideHealth() {
    // The display is moved by an offset, not to a fixed place, and the menu state calls this every
    // frame. The flag makes the shift happen once: from y 3 to -1, and back to 3 in ShowHealth.
    if (!healthHidden)
        if (CardGameHealth* h = health.get()) {
            const engine::Vector3 p = h->transform().position();
            h->transform().SetPosition({p.x, p.y - 4, p.z});
        }
    healthHidden = true;
}

void CardGameManager::ShowHealth() {
    if (healthHidden)
        if (CardGameHealth* h = health.get()) {
            const engine::Vector3 p = h->transform().position();
            h->transform().SetPosition({p.x, p.y + 4, p.z});
        }
    healthHidden = false;
}

void CardGameManager::DestroyCards() {
    for (const auto& card : cards)
        if (Card* c = card.get()) engine::Destroy(&c->gameObject());
    cards.clear();
}

void CardGameManager::MakeCards() {
    engine::GameObject* tmpl = cardRef.get();
    // Adds only what is missing: going from 4 cards to 6 makes two new ones and keeps the four
    // that were sent back to the creation point.
    while (tmpl && static_cast<int>(cards.size()) < numCardsInGame) {
        engine::GameObject* copy = engine::Instantiate(
            *tmpl, engine::Vector3{cardCreationPt.x, cardCreationPt.y, 0});
        Card* card = copy->GetComponent<Card>();
        if (!card) {
            engine::Log::Error("card game \"" + gameObject().name + "\": cardRef has no Card");
            engine::Destroy(copy);
            // Without leaving the loop a template that lacks the component would be copied for
            // ever, since the list would never grow.
            break;
        }
        cards.emplace_back(card);
    }
    DisplayLevelText();
}

void CardGameManager::DisplayLevelText() {
    StopRoutine(levelTextWait_);
    levelTextWait_ = StartRoutine(ShowLevelText());
    // Game time, while the caption runs on real time: it shows at 0.5 s and goes at 2.5 s, so at
    // normal speed it is gone before the cards are dealt at 3 s.
    timer = 3;
    state = "showLevelText";
}

engine::Routine CardGameManager::ShowLevelText() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (GameText* caption = levelText.get()) {
        // The caption must be back to its plain words before the number is appended, or the levels
        // would pile up behind each other.
        caption->GetLocalizedText();
        caption->text += " " + std::to_string(level);
        caption->transform().SetPosition({0, 0, 0});
    }
    co_await engine::WaitForSecondsRealtime(2);
    if (GameText* caption = levelText.get()) caption->transform().SetPosition(kCaptionAway);
}

void CardGameManager::FullClearCards() {
    for (const auto& ref : cards) {
        Card* card = ref.get();
        if (!card) continue;
        // Before the position is set, so that a travel still under way does not carry the card off
        // again.
        card->CancelMove();
        card->sort = 0;
        card->FlipToBack(true);
        card->transform().SetPosition({cardCreationPt.x, cardCreationPt.y, 0});
    }
}

// While the player turns cards the D-pad steps the pointer between them, so the hidden start
// menu's selector must not hold the pointer on its rows meanwhile.
void CardGameManager::MenuHoldsPointer(bool holds) {
    MinigameMenu* menu = mgm.get();
    if (!menu) return;
    for (CursorSelector* s : menu->gameObject().GetComponentsInChildren<CursorSelector>(true))
        s->SetEnabled(holds);
}

// The counterpart of StartPlaytime: pointer, selectors and `playtime` change together, so switch
// them through these two methods only.
void CardGameManager::EndPlaytime() {
    MenuHoldsPointer(true);
    playtime = false;
    if (GameCursor* c = cursor.get()) c->HideCursor();
}

void CardGameManager::StartPlaytime() {
    MenuHoldsPointer(false);
    playtime = true;
    if (GameCursor* c = cursor.get()) c->ShowCursor();
}

// Draws an index into faceArt that no earlier pair of this deal has. Cards are matched by face
// name, so a face dealt to two pairs makes any two of those four cards a match.
int CardGameManager::DrawPairFace() {
    const int n = static_cast<int>(faceArt.size());
    int pick = engine::Random::Range(0, n);
    // With every face dealt already, a face is dealt again rather than drawn for ever.
    const std::set<int> used(usedCards.begin(), usedCards.end());
    if (static_cast<int>(used.size()) >= n) return pick;
    while (used.count(pick)) {
        // A maxTries of 0 sets no limit. Leaving early accepts a face that is already used.
        if (maxTries > 0 && tries >= maxTries) break;
        ++tries;
        pick = engine::Random::Range(0, n);
    }
    return pick;
}

// Fills the cards in list order, pair by pair, and shuffles only at the end. With 9 cards, four
// pairs take 0 to 7 and the last card gets a special; with 4, one pair is certain and the last two
// are either a pair or two specials.
void CardGameManager::ChooseCards() {
    usedCards.clear();
    const int n = static_cast<int>(cards.size());
    auto special = [&] { return specialArt[engine::Random::Range(0, static_cast<int>(specialArt.size()))]; };
    int i = 0;
    while (ArtReady() && i < n) {
        Card* a = cards[static_cast<size_t>(i)].get();
        Card* b = i + 1 < n ? cards[static_cast<size_t>(i) + 1].get() : nullptr;
        const int left = n - i;
        if (left >= 3) {
            const int f = DrawPairFace();
            if (a) a->face = faceArt[static_cast<size_t>(f)];
            if (b) b->face = faceArt[static_cast<size_t>(f)];
            usedCards.push_back(f);
            i += 2;
        } else if (left == 2) {
            // The two specials are drawn separately, so they may differ or be the same.
            if (engine::Random::value() < 0.5f) {
                const auto& f = faceArt[static_cast<size_t>(DrawPairFace())];
                if (a) a->face = f;
                if (b) b->face = f;
            } else {
                if (a) a->face = special();
                if (b) b->face = special();
            }
            break;
        } else {
            if (a) a->face = special();
            break;
        }
    }
    for (const auto& ref : cards)
        if (Card* c = ref.get()) c->MakeFaceObj();
    // Slots are given by list index, so without the shuffle the pairs would lie side by side.
    Math::Shuffle(cards);
    state = "deal";
}

void CardGameManager::Travel(Card& card, engine::Vector2 to) { card.GoTo(to.x, to.y, 0.2f); }

void CardGameManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (GameManager* g = gm.get(); g && g->am && clip) g->am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

// Sends one card each time the timer runs out. The last card sets the timer too, so the next state
// starts 0.2 s after it and not on top of it.
void CardGameManager::DealCards() {
    timer -= engine::Time::deltaTime;
    if (timer > kReached) return;
    if (currentCard < static_cast<int>(cards.size())) {
        if (Card* c = cards[static_cast<size_t>(currentCard)].get())
            Travel(*c, GetCardPos(currentCard));
        PlaySound(dealSound);
        timer = 0.2f;
        ++currentCard;
        return;
    }
    currentCard = 0;
    state = "show";
}

void CardGameManager::ShowCards() {
    timer -= engine::Time::deltaTime;
    if (timer > kReached) return;
    if (currentCard < static_cast<int>(cards.size())) {
        if (Card* c = cards[static_cast<size_t>(currentCard)].get()) c->FlipToFront();
        timer = 0.15f;
        ++currentCard;
        return;
    }
    currentCard = 0;
    timer = ShowTime();
    state = "showPause";
}

// Grows by levelTimeAdded up to the maximum, then by the small step counted from level 0. With the
// default values level 1 gives 2 s and level 13 gives 5 s, which is not yet above the maximum;
// level 14 would give 5.25 s and so becomes 5 + 14 * 0.075 = 6.05 s.
float CardGameManager::ShowTime() const {
    float t = baseShowCardTime + levelTimeAdded * static_cast<float>(level);
    if (t > maxShowCardTime) t = maxShowCardTime + levelTimeAddedSmall * static_cast<float>(level);
    return t;
}

void CardGameManager::HideCards() {
    timer -= engine::Time::deltaTime;
    if (timer > kReached) return;
    if (currentCard < static_cast<int>(cards.size())) {
        if (Card* c = cards[static_cast<size_t>(currentCard)].get()) c->FlipToBack(false);
        timer = 0.15f;
        ++currentCard;
        return;
    }
    currentCard = 0;
    timer = 0.1f;
    state = "hidePause";
}

// Makes one swap per 0.75 s. Only positions change hands, the list order stays, so GetCardPos no
// longer tells where a card lies after this.
void CardGameManager::RearrangeCards() {
    timer -= engine::Time::deltaTime;
    if (timer > kReached) return;
    const int n = static_cast<int>(cards.size());
    // Fewer than two cards must end here: with a single one the draw below could never find a
    // different partner.
    if (leftToRearrange <= 0 || n < 2) {
        currentCard = 0;
        timer = 0.2f;
        state = "startPlay";
        return;
    }
    const int b = engine::Random::Range(0, n);
    int c = engine::Random::Range(0, n);
    while (c == b) {
        if (maxTries > 0 && tries >= maxTries) break;
        ++tries;
        c = engine::Random::Range(0, n);
    }
    Card* cb = cards[static_cast<size_t>(b)].get();
    Card* cc = cards[static_cast<size_t>(c)].get();
    if (cb && cc && cb != cc) {
        // Both places are read before either card leaves. They come from the transforms, so the
        // cards have to be at rest when a swap begins.
        const engine::Vector3 pb = cb->transform().position();
        const engine::Vector3 pc = cc->transform().position();
        Travel(*cb, {pc.x, pc.y});
        Travel(*cc, {pb.x, pb.y});
    }
    PlaySound(moveSound);
    --leftToRearrange;
    timer = 0.75f;
}

void CardGameManager::GameEndHideCards() {
    for (const auto& ref : cards)
        if (Card* c = ref.get(); c && c->faceUp) c->FlipToBack(false);
}

void CardGameManager::UnDealCards() {
    timer -= engine::Time::deltaTime;
    if (timer > kReached) return;
    if (currentCard < static_cast<int>(cards.size())) {
        if (Card* c = cards[static_cast<size_t>(currentCard)].get()) Travel(*c, cardCreationPt);
        PlaySound(dealSound);
        // A lost game clears the table at twice the speed.
        timer = lost ? 0.1f : 0.2f;
        ++currentCard;
        return;
    }
    currentCard = 0;
    // A won level goes round again with the same card objects; only a lost game goes on to the
    // record and the game-over caption.
    if (won) {
        state = "start";
        return;
    }
    timer = 4.5f;
    // Offers the level that was being played, not the last one completed: losing on level 1 counts
    // as 1.
    if (CardGameTopScore* best = topScore.get()) best->NewScore(level);
    if (GameOverText* caption = gameOverText.get()) caption->Begin();
    if (CardGameHealth* h = health.get()) h->HideHearts();
    state = "gameOver";
}

// Slots fill row by row from the top left. With 6 cards and the default placement, slot 4 is
// column 1, row 1, which is (-2 + 2, 1.25 - 2) = (0, -0.75). The grid follows numCardsInGame, so a
// count without a case puts every card at the origin.
engine::Vector2 CardGameManager::GetCardPos(int slot) const {
    engine::Vector2 first, step;
    int columns = 0;
    switch (numCardsInGame) {
        case 4: first = placement4, step = placement4spacing, columns = 2; break;
        case 6: first = placement6, step = placement6spacing, columns = 3; break;
        case 8: first = placement8, step = placement8spacing, columns = 4; break;
        case 9: first = placement9, step = placement9spacing, columns = 3; break;
        case 10: first = placement10, step = placement10spacing, columns = 5; break;
        case 12: first = placement12, step = placement12spacing, columns = 4; break;
        case 15: first = placement15, step = placement15spacing, columns = 5; break;
        default: return {0, 0};
    }
    const int column = slot % columns;
    const int row = slot / columns;
    return {first.x + static_cast<float>(column) * step.x, first.y + static_cast<float>(row) * step.y};
}

// Sorts a turned card by face name. Hearts and skulls act at once and return, so one turned
// between two ordinary cards leaves the open card waiting for its partner.
void CardGameManager::CardFlipped(Card& card) {
    const std::string name = card.FaceName();
    CardGameHealth* h = health.get();
    if (name == "heart" || name == "heart2") {
        if (h) h->GainHealth();
        // Comes on top of the gain above, so "heart2" gives two.
        if (h && name == "heart2") h->GainHealth();
        return;
    }
    if (name == "skull") {
        PlaySound(wrongMatchSound);
        if (h) h->LooseHealth();
        return;
    }
    if (cardA.empty()) {
        cardA = name;
        cardARef = &card;
    } else {
        cardB = name;
        cardBRef = &card;
        const bool correct = cardA == cardB;
        // The names are emptied at once so that the next card opens a new pair; the two references
        // stay, as DelayResult needs them to turn a wrong pair back.
        cardA.clear();
        cardB.clear();
        StopRoutine(resultWait_);
        resultWait_ = StartRoutine(DelayResult(correct, 0.1f));
    }
    CheckForRemainingPairs();
}

// Takes the turn from the player while a pair is judged. A wrong pair is heard and paid for after
// 0.2 s, then stays visible for another 1.1 s before it is turned back.
engine::Routine CardGameManager::DelayResult(bool correct, float delay) {
    EndPlaytime();
    co_await engine::WaitForSecondsRealtime(delay);
    if (correct) {
        PlaySound(correctMatchSound);
    } else {
        co_await engine::WaitForSecondsRealtime(0.1f);
        PlaySound(wrongMatchSound);
        if (CardGameHealth* h = health.get()) h->LooseHealth();
        co_await engine::WaitForSecondsRealtime(1.1f);
        // The cards may have been turned back or destroyed during the wait, hence both tests.
        if (Card* a = cardARef.get(); a && a->faceUp) a->FlipToBack(false);
        if (Card* b = cardBRef.get(); b && b->faceUp) b->FlipToBack(false);
    }
    // A win or loss may have come during the wait; play must then stay closed.
    if (!won && !lost) StartPlaytime();
}

// Wins the level once no face-down card has a face from faceArt; specials left lying do not count.
// The card just turned must already have faceUp set, or it would be taken for one still to find.
void CardGameManager::CheckForRemainingPairs() {
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card* c = cards[i].get();
        if (!c || c->faceUp) continue;
        engine::Log::Info("card # face down: " + std::to_string(i) + " face: " + c->FaceName());
        const std::string name = c->FaceName();
        for (const auto& f : faceArt)
            if (f && f->name() == name) return;
    }
    engine::Log::Info("no pairs found");
    WinGame();
}

void CardGameManager::WinGame() {
    won = true;
    EndPlaytime();
    StopRoutine(victoryWait_);
    victoryWait_ = StartRoutine(VictoryPause());
}

// The win sound comes 0.3 s in, after the 0.1 s at which DelayResult plays the sound for the last
// match. The level moves on at 1.05 s.
engine::Routine CardGameManager::VictoryPause() {
    co_await engine::WaitForSecondsRealtime(0.3f);
    PlaySound(winGameSound);
    co_await engine::WaitForSecondsRealtime(0.75f);
    NextLevel();
}

// Switches the state at once, unlike a win, which waits for VictoryPause.
void CardGameManager::LooseGame() {
    PlaySound(looseGameSound);
    EndPlaytime();
    lost = true;
    state = "loose";
}

// With the default values level 1 has 4 cards and 2 swaps, levels 2 to 4 have 6 cards with 1, 2
// and 3 swaps, and level 5 has 8 cards with 1. At maxNumCards the cards stop growing and the swaps
// keep rising by one a level.
void CardGameManager::NextLevel() {
    ++level;
    ++rearrageNumber;
    if ((rearrageNumber > 3 || numCardsInGame == 4) && numCardsInGame < maxNumCards) {
        rearrageNumber = 1;
        numCardsInGame = NextCount(numCardsInGame, maxNumCards);
    }
    timer = 0;
    state = "won";
}

void CardGameManager::ListenForPause() {
    GameManager* g = gm.get();
    if (!g || !playerInputs) return;
    // Start both pauses and resumes; Escape only pauses here.
    const bool start =
        playerInputs->Start.WasPressed() || (playerInputs->Escape.WasPressed() && !g->pause);
    if (!start) return;
    if (!g->pause)
        g->PauseGame(false, true);
    else
        g->ResumeGame();
}
