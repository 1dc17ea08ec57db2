// The memory card game in its shipped scene: where the cards lie, what they are dealt, how the
// levels grow and how long each step takes, the hearts row, the best level and abandoning a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "minigame_world.h"
#include "minigames/cards/card.h"
#include "minigames/cards/card_game_health.h"
#include "minigames/cards/card_game_manager.h"
#include "minigames/cards/card_game_top_score.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "text/game_text.h"

namespace {

using engine::Vector2;

// Turns a count of frames into seconds. Waits are compared with the expected duration within a few
// frames, since a state is seen to change only between steps.
constexpr float kFrame = 1.0f / 60.0f;

// The base constructor loads the scene first, so the manager's Instance can be read in the body.
// The helpers work on that one manager: Play starts a game, Until steps it to a state, and Turn
// plays a card that Down or PairCard has picked.
struct CardWorld : MinigameWorld {
    CardWorld() : MinigameWorld("Minigame B") {
        m = CardGameManager::Instance.get();
        // A constructor cannot use ASSERT_, so a missing manager is recorded here and the test
        // body still runs.
        EXPECT_NE(m, nullptr);
    }
    CardGameManager* m = nullptr;

    // Sets the request flag directly, which skips the menu entry's click and its cool-down. The
    // one frame lets the manager see the flag and leave "menu".
    void Play() {
        MinigameMenuPlay::Instance->readyForPlay = true;
        Frames(1);
    }
    // Steps until the manager is in `state`; the frames it took (-1: not within `most`).
    int Until(const std::string& state, int most = 3000) {
        // The state is checked before each step, so being there already gives 0. A state entered
        // and left within a single step goes unseen. The default limit of 3000 frames is 50 s of
        // play.
        for (int f = 0; f < most; ++f) {
            if (m->state == state) return f;
            Frames(1);
        }
        // The last step of the loop has not been checked yet, so a state reached after exactly
        // `most` frames still counts.
        return m->state == state ? most : -1;
    }
    CardGameHealth& hearts() { return *m->health.get(); }
    // Turns a face-down card as a press would.
    void Turn(Card& c) {
        // The card flips first and the manager hears of it second. Tests read playtime and won
        // straight after this call, so the verdict on a second card has to fall inside
        // CardFlipped, without a frame in between.
        c.FlipToFront();
        m->CardFlipped(c);
    }
    // The face-down cards that carry `face`.
    std::vector<Card*> Down(const std::string& face) {
        // The result is a snapshot: turning one of the cards afterwards does not remove it, so
        // both cards of a pair can be taken from one call.
        std::vector<Card*> out;
        for (auto& r : m->cards)
            if (r && !r->faceUp && r->FaceName() == face) out.push_back(r.get());
        return out;
    }
    // A face-down card with a pair face.
    Card* PairCard() {
        // Gives the first match in the order of the manager's list, and null once no pair face
        // lies face down. Callers check for null before they turn the card.
        for (auto& r : m->cards)
            if (r && !r->faceUp && r->FaceName() != "heart" && r->FaceName() != "heart2" &&
                r->FaceName() != "skull")
                return r.get();
        return nullptr;
    }
};

bool Special(const std::string& face) {
    // PairCard names the same three faces. A new special face has to be added in both places, or
    // it would be counted as half of a pair.
    return face == "heart" || face == "heart2" || face == "skull";
}

// GetCardPos depends on numCardsInGame and the slot, so the grids can be checked without dealing.
// With 15 cards, slot 5 is back at x = -3 and slot 14 ends at x = 3 one row lower, which fits
// three rows of five, 1.5 apart across and 2 apart down.
TEST(CardGame, LayoutPlacesEachCountOnItsGridAndAnyOtherCountAtTheOrigin) {
    CardWorld w;
    struct Case {
        int count;
        int slot;
        Vector2 at;
    };
    // The counts 5, 7 and 16 have no grid and stand for any other count, which must give the
    // origin whatever the slot.
    const std::vector<Case> cases = {
        {4, 0, {-0.75f, 1.25f}},  {4, 3, {0.75f, -0.75f}},   {6, 2, {2, 1.25f}},
        {6, 3, {-2, -0.75f}},     {8, 7, {2.5f, -0.75f}},    {9, 8, {2, -1.55f}},
        {10, 5, {-3, -1}},        {10, 9, {3, -1}},          {12, 11, {2.5f, -1.75f}},
        {15, 14, {3, -1.75f}},    {15, 5, {-3, 0.25f}},      {5, 3, {0, 0}},
        {7, 1, {0, 0}},           {16, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " slot " + std::to_string(c.slot));
        w.m->numCardsInGame = c.count;
        const Vector2 p = w.m->GetCardPos(c.slot);
        EXPECT_NEAR(p.x, c.at.x, 1e-4);
        EXPECT_NEAR(p.y, c.at.y, 1e-4);
    }
}

TEST(CardGame, DealGivesPairsAndSpecialsPerCountAndReusesFacesWhenTooFew) {
    struct Case {
        int count;
        // Pairs that are dealt whatever the draw. With 12 cards, 5 sure pairs fill 10 places, and
        // the last two become either a sixth pair or two specials. With 9 cards, 4 pairs leave one
        // place, which takes a single special.
        int surePairs;
        int oddSpecials;  // specials when the last cards are not a pair: 2 or 1
        int faces;        // faceArt kept (0: all shipped)
    };
    const std::vector<Case> cases = {{4, 1, 2, 0},  {6, 2, 2, 0},  {8, 3, 2, 0}, {9, 4, 1, 0},
                                     {10, 4, 2, 0}, {12, 5, 2, 0}, {15, 7, 1, 0},
                                     // Fewer faces than pairs: faces come again, the deal ends.
                                     {15, 7, 1, 2}, {12, 5, 2, 1}};
    for (const Case& c : cases) {
        for (int seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE("count " + std::to_string(c.count) + " faces " +
                         std::to_string(c.faces) + " seed " + std::to_string(seed));
            CardWorld w;
            // Shortens the art list before the game starts, so the deal has to draw a face again:
            // 7 pairs from 2 faces cannot all differ.
            if (c.faces) w.m->faceArt.resize(static_cast<size_t>(c.faces));
            w.m->startingCards = c.count;
            w.Play();
            ASSERT_GE(w.Until("choose"), 0);
            // Seeded at "choose", just before the frame that picks the faces. Seeding before Play
            // would let draws made on the way shift the sequence, and the seed would no longer fix
            // the deal.
            engine::Random::InitState(seed);
            w.Frames(1);
            ASSERT_EQ(w.m->state, "deal");
            ASSERT_EQ(static_cast<int>(w.m->cards.size()), c.count);
            std::map<std::string, int> count;
            int specials = 0;
            for (auto& r : w.m->cards) {
                ASSERT_TRUE(r && r->face) << "a card without a face";
                if (Special(r->FaceName()))
                    ++specials;
                else
                    ++count[r->FaceName()];
            }
            int pairs = 0;
            for (auto& [face, n] : count) {
                // A face that was reused may lie there four or more times, so evenness is checked
                // and n / 2 pairs are counted. Ten cards of one face give 5 pairs.
                EXPECT_EQ(n % 2, 0) << face;
                pairs += n / 2;
            }
            // Two outcomes are allowed: no specials and the last two cards a pair, or the specials
            // in their place. For an odd count the first cannot happen, because 9 cards without a
            // special cannot all be paired.
            EXPECT_TRUE((specials == 0 && pairs == c.surePairs + (c.oddSpecials == 2 ? 1 : 0)) ||
                        (specials == c.oddSpecials && pairs == c.surePairs))
                << "pairs " << pairs << " specials " << specials;
            // Distinct faces whenever there are enough of them.
            if (!c.faces) {
                for (auto& [face, n] : count) EXPECT_EQ(n, 2) << face;
            }
        }
    }
}

TEST(CardGame, AnEmptyArtListIsRefusedAtLoadAndNoGameStarts) {
    for (const char* list : {"faceArt", "specialArt"}) {
        SCOPED_TRACE(list);
        MinigameWorld w("Minigame B");
        CardGameManager* m = CardGameManager::Instance.get();
        ASSERT_NE(m, nullptr);
        // Shows that the shipped scene loads cleanly, so the single error counted below comes from
        // the second Start.
        EXPECT_TRUE(w.Errors().empty());
        // The same manager, as a scene would give it with the list left empty.
        (std::string(list) == "faceArt" ? m->faceArt : m->specialArt).clear();
        // Called by hand because loading the scene filled the lists; the check for an empty list
        // has to run again on the changed manager.
        m->Start();
        const auto errors = w.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string(list) + " is empty"), std::string::npos) << errors[0];
        MinigameMenuPlay::Instance->readyForPlay = true;
        w.Frames(5);
        EXPECT_EQ(m->state, "menu");
        EXPECT_TRUE(m->cards.empty());
        // The request is used up even though no game starts. Left standing, it would be a press
        // that stays pending for ever.
        EXPECT_FALSE(MinigameMenuPlay::Instance->readyForPlay);
        EXPECT_FALSE(MinigameMenu::Instance->hidden);
    }
}

TEST(CardGame, ShowTimesAndCardsAndSwapsGrowWithTheLevel) {
    CardWorld w;
    // Both sides of the step after level 13 are covered. Levels 1 to 13 gain 3 s, an average of
    // 0.25 s a level; level 14 then jumps by 1.05 s, and the six levels after it add just 0.45 s.
    const std::map<int, float> shows = {{1, 2.0f}, {13, 5.0f}, {14, 6.05f}, {20, 6.5f}};
    for (auto [level, t] : shows) {
        w.m->level = level;
        EXPECT_NEAR(w.m->ShowTime(), t, 1e-4) << "level " << level;
    }
    // Cards and swaps of levels 1 to 21.
    const std::vector<std::pair<int, int>> levels = {
        {4, 2},  {6, 1},  {6, 2},  {6, 3},  {8, 1},  {8, 2},  {8, 3},  {9, 1},  {9, 2},
        {9, 3},  {10, 1}, {10, 2}, {10, 3}, {12, 1}, {12, 2}, {12, 3}, {15, 1}, {15, 2},
        {15, 3}, {15, 4}, {15, 5}};
    // The loop above left the level at 20; the reset brings it back to 1 along with that level's
    // cards and swaps.
    w.m->ResetGame();
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(w.m->level, static_cast<int>(i + 1));
        EXPECT_EQ(w.m->numCardsInGame, levels[i].first);
        EXPECT_EQ(w.m->rearrageNumber, levels[i].second);
        // Moves on at once, without playing the level. The swaps restart at 1 when the card count
        // grows, as from level 4 to 5, but at 15 cards they keep rising.
        w.m->NextLevel();
        EXPECT_EQ(w.m->state, "won");
    }
}

TEST(CardGame, ALevelRunsItsStepsOnTime) {
    CardWorld w;
    w.Play();
    ASSERT_EQ(w.m->state, "showLevelText");
    ASSERT_EQ(w.m->cards.size(), 4u);
    // The caption is shown from 0.5 s to 2.5 s of the 3 s the state lasts.
    GameText* caption = w.m->levelText.get();
    ASSERT_NE(caption, nullptr);
    // 27 frames are 0.45 s, just before the caption is due; the 6 after them make 0.55 s, just
    // after. The 120 that follow reach 2.55 s, when it must be gone. An x above 5 is where the
    // caption is parked while not shown.
    w.Frames(27);
    EXPECT_GT(caption->transform().position().x, 5);
    w.Frames(6);
    EXPECT_EQ(caption->transform().position().x, 0);
    EXPECT_EQ(caption->text, "LEVEL 1");
    w.Frames(120);
    EXPECT_GT(caption->transform().position().x, 5);
    const int choose = w.Until("choose");
    // The 153 frames already stepped for the caption belong to the same state, so they are added
    // before comparing with 3 s.
    EXPECT_NEAR((choose + 153) * kFrame, 3.0f, 2 * kFrame);
    // Four cards dealt 0.2 s apart, shown 0.15 s apart, shown for 2 s at level 1.
    EXPECT_NEAR(w.Until("show") * kFrame, 1 * kFrame + 4 * 0.2f, 3 * kFrame);
    EXPECT_NEAR(w.Until("showPause") * kFrame, 4 * 0.15f, 3 * kFrame);
    for (auto& c : w.m->cards) EXPECT_TRUE(c->faceUp);
    EXPECT_NEAR(w.Until("hide") * kFrame, 2.0f, 2 * kFrame);
    EXPECT_GE(w.Until("hidePause"), 0);
    for (auto& c : w.m->cards) EXPECT_FALSE(c->faceUp);
    // Two swaps 0.75 s apart, each exchanging two cards' places.
    ASSERT_GE(w.Until("rearrange"), 0);
    std::vector<Vector2> before;
    // Takes the slots of the grid and not the cards' own positions, because the swaps change which
    // card lies in a slot while the set of slots stays the same.
    for (int slot = 0; slot < 4; ++slot) before.push_back(w.m->GetCardPos(slot));
    const int swaps = w.Until("startPlay");
    EXPECT_NEAR(swaps * kFrame, 2 * 0.75f, 3 * kFrame);
    ASSERT_GE(w.Until("playing"), 0);
    EXPECT_TRUE(w.m->playtime);
    // Half a second lets the last swap finish its movement, so positions are compared at rest.
    w.Frames(30);
    std::vector<Vector2> after;
    for (auto& c : w.m->cards) {
        const auto p = c->transform().position();
        after.push_back({p.x, p.y});
        EXPECT_FALSE(c->moving);
    }
    // Still the four slots, one card each.
    for (const Vector2& slot : before)
        EXPECT_EQ(std::count_if(after.begin(), after.end(),
                                [&](Vector2 p) { return Vector2::Distance(p, slot) < 1e-3; }),
                  1);
}

TEST(CardGame, AWrongPairCostsAHeartAfterAFifthOfASecondAndTurnsBackLater) {
    CardWorld w;
    w.Play();
    ASSERT_GE(w.Until("playing"), 0);
    std::vector<Card*> pairs;
    for (auto& r : w.m->cards)
        if (!Special(r->FaceName())) pairs.push_back(r.get());
    ASSERT_GE(pairs.size(), 2u);
    Card* a = pairs[0];
    Card* b = nullptr;
    for (Card* c : pairs)
        if (c->FaceName() != a->FaceName()) b = c;
    // Four cards hold one sure pair, and the other two may be specials. Such a deal has no second
    // pair face to pick wrongly, so the test is skipped and not failed.
    if (!b) GTEST_SKIP() << "this deal holds one pair only";
    w.Turn(*a);
    EXPECT_TRUE(w.m->playtime);
    w.Turn(*b);
    // Play is locked within the same call that judges the second card, so a third card cannot be
    // turned during the wait.
    EXPECT_FALSE(w.m->playtime);
    int f = 0;
    // The limit of 100 frames keeps a heart that never goes from hanging the test; the time check
    // below then fails instead.
    while (w.hearts().health == 3 && f < 100) {
        w.Frames(1);
        ++f;
    }
    EXPECT_NEAR(f * kFrame, 0.2f, 2 * kFrame);
    EXPECT_EQ(w.hearts().health, 2);
    EXPECT_FALSE(w.m->playtime);
    int g = 0;
    // Counted from the loss of the heart, not from the second card. The pair turns back 1.1 s
    // after that, about 1.3 s after the wrong pick.
    while (a->faceUp && g < 200) {
        w.Frames(1);
        ++g;
    }
    EXPECT_NEAR(g * kFrame, 1.1f, 2 * kFrame);
    EXPECT_FALSE(b->faceUp);
    // Play is unlocked a step after the cards are back face down, not in the same one.
    w.Frames(1);
    EXPECT_TRUE(w.m->playtime);
}

TEST(CardGame, ALevelIsWonOnceOnlySpecialsLieFaceDownAndTheNextHasMoreCards) {
    // Seeds until a level-1 deal with two specials shows that they never need turning.
    for (int seed = 1; seed < 40; ++seed) {
        CardWorld w;
        w.Play();
        ASSERT_GE(w.Until("choose"), 0);
        engine::Random::InitState(seed);
        ASSERT_GE(w.Until("playing"), 0);
        Card* a = w.PairCard();
        ASSERT_NE(a, nullptr);
        const bool specials = std::any_of(w.m->cards.begin(), w.m->cards.end(),
                                          [](auto& c) { return Special(c->FaceName()); });
        if (!specials) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Both cards are fetched before either is turned, since Down leaves out cards that are
        // face up. At level 1 a deal with specials has just this one pair, so turning it wins.
        const auto same = w.Down(a->FaceName());
        w.Turn(*same[0]);
        w.Turn(*same[1]);
        // Set by the second Turn itself, before a frame has passed; the waits that follow delay
        // the sound and the next level, not the decision.
        EXPECT_TRUE(w.m->won);
        EXPECT_TRUE(w.log.Contains("no pairs found"));
        // 0.3 s to the win sound, 0.75 s more to the next level.
        const int f = w.Until("won");
        EXPECT_NEAR(f * kFrame, 1.05f, 3 * kFrame);
        EXPECT_EQ(w.m->level, 2);
        ASSERT_GE(w.Until("start"), 0);
        // The new cards exist one step after "start". Six is the count of level 2.
        w.Frames(1);
        EXPECT_EQ(w.m->cards.size(), 6u);
        return;
    }
    FAIL() << "no seed dealt specials";
}

TEST(CardGame, LosingTheLastHeartTurnsFacesDownFliesTheCardsBackAndShowsTheMenu) {
    CardWorld w;
    w.Play();
    ASSERT_GE(w.Until("playing"), 0);
    // Remembered while the game plays, to show at the end that the menu comes back after a loss
    // without changing the music.
    const engine::AudioClip* music = w.Music();
    Card* open = w.PairCard();
    ASSERT_NE(open, nullptr);
    w.Turn(*open);
    // Three losses without a frame between them empty the row of three, and the state must change
    // inside the last call.
    w.hearts().LooseHealth();
    w.hearts().LooseHealth();
    w.hearts().LooseHealth();
    EXPECT_EQ(w.m->state, "loose");
    EXPECT_FALSE(w.m->playtime);
    w.Frames(1);
    ASSERT_EQ(w.m->state, "undeal");
    EXPECT_FALSE(open->faceUp);
    // 2 s, then a card every 0.1 s, then the caption 4.5 s.
    int f = 0;
    // currentCard stays 0 during the opening wait and moves on when the first card is sent back,
    // so the loop measures the wait alone.
    while (w.m->currentCard == 0 && f < 300) {
        w.Frames(1);
        ++f;
    }
    EXPECT_NEAR(f * kFrame, 2.0f, 2 * kFrame);
    const int back = w.Until("gameOver");
    EXPECT_NEAR(back * kFrame, 4 * 0.1f, 3 * kFrame);
    EXPECT_EQ(w.m->topScore->topLevel, 1);
    EXPECT_EQ(w.m->topScore->text->text, "Best Level 1");
    const int over = w.Until("menu");
    EXPECT_NEAR(over * kFrame, 4.5f, 3 * kFrame);
    EXPECT_FALSE(MinigameMenu::Instance->hidden);
    EXPECT_EQ(w.Music(), music);
    // The last card may still be on its way when the menu appears. After a loss the cards stay in
    // the list at their creation point, whereas an abandoned game empties the list.
    w.Frames(30);
    for (auto& c : w.m->cards) {
        const auto p = c->transform().position();
        EXPECT_NEAR(p.x, w.m->cardCreationPt.x, 1e-3);
        EXPECT_NEAR(p.y, w.m->cardCreationPt.y, 1e-3);
    }
}

// Uses local positions, so the row is compared relative to its parent wherever that stands on the
// screen.
std::vector<float> HeartXs(CardGameHealth& h) {
    std::vector<float> xs;
    for (auto& a : h.hearts) xs.push_back(a->transform().localPosition().x);
    return xs;
}

// Gives an empty name when no clip is playing. The index is not checked and must be below the
// number of hearts.
std::string Clip(CardGameHealth& h, size_t i) {
    const auto& c = h.hearts[i]->currentClip();
    return c ? c->name : "";
}

TEST(CardGameHearts, TheRowCentresRefillsBeforeGrowingStopsAtNineAndShakes) {
    CardWorld w;
    w.Play();
    CardGameHealth& h = w.hearts();
    ASSERT_EQ(h.health, 3);
    // The hearts stand 0.5 apart around 0, so the first of n is at -(n - 1) * 0.25: -0.5 for three
    // and -0.75 for four. These values are exact as floats, so they can be compared with ==.
    EXPECT_EQ(HeartXs(h), (std::vector<float>{-0.5f, 0, 0.5f}));
    h.GainHealth();
    EXPECT_EQ(h.health, 4);
    EXPECT_EQ(HeartXs(h), (std::vector<float>{-0.75f, -0.25f, 0.25f, 0.75f}));
    EXPECT_EQ(Clip(h, 3), "heartNew");
    // A lost heart is refilled before a new one is added.
    h.LooseHealth();
    EXPECT_EQ(Clip(h, 3), "heartHurt");
    h.GainHealth();
    EXPECT_EQ(h.hearts.size(), 4u);
    EXPECT_EQ(h.health, 4);
    EXPECT_EQ(Clip(h, 3), "heartNew");
    // Nine at most, the gain sound still playing.
    for (int i = 0; i < 8; ++i) h.GainHealth();
    EXPECT_EQ(h.hearts.size(), 9u);
    EXPECT_EQ(h.health, 9);
    w.Frames(1);
    ASSERT_TRUE(h.gainHealthSound);
    // The sound from the earlier gains is stopped first. Finding the channel playing again proves
    // that a gain at nine hearts still starts it.
    w.gm().am->Stop(h.gainHealthSoundSlot);
    h.GainHealth();
    EXPECT_EQ(h.health, 9);
    EXPECT_EQ(h.hearts.size(), 9u);
    engine::AudioSource* channel = w.gm().am->GetChannel(h.gainHealthSoundSlot);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(channel->clip(), h.gainHealthSound);
    // The debug switches gain and lose one heart each.
    h.DebugLooseHealth = true;
    w.Frames(1);
    EXPECT_EQ(h.health, 8);
    // The switch clears itself in the step that acts on it; left on, it would take a heart in
    // every frame.
    EXPECT_FALSE(h.DebugLooseHealth);
    h.DebugGainHealth = true;
    w.Frames(1);
    EXPECT_EQ(h.health, 9);
}

TEST(CardGameHearts, TheLastHeartShakesTheCameraAfterAMomentAndEndsTheGameAtOnce) {
    CardWorld w;
    w.Play();
    ASSERT_GE(w.Until("playing"), 0);
    CardGameHealth& h = w.hearts();
    CameraShake* shake = w.gm().cam->shake.get();
    ASSERT_NE(shake, nullptr);
    h.LooseHealth();
    h.LooseHealth();
    // Two seconds separate the earlier losses from the last one, so movement measured below can be
    // put down to the last heart. One heart left must also keep the game going.
    w.Frames(120);
    EXPECT_EQ(w.m->state, "playing");
    h.LooseHealth();
    EXPECT_EQ(h.health, 0);
    EXPECT_EQ(w.m->state, "loose");
    EXPECT_TRUE(w.m->lost);
    const auto start = w.gm().cam->transform().position();
    // Two frames are 0.033 s, still short of the 0.05 s delay, so the camera must not have moved
    // at all.
    w.Frames(2);
    EXPECT_EQ(w.gm().cam->transform().position().x, start.x) << "shaken before 0.05 s";
    float most = 0;
    for (int i = 0; i < 20; ++i) {
        w.Frames(1);
        // Keeps the largest offset over 20 frames, because a shaking camera can pass close to its
        // starting point in any single frame.
        most = std::max(most, std::fabs(w.gm().cam->transform().position().x - start.x));
    }
    EXPECT_GT(most, 0.05f);
}

TEST(CardGameBest, TheBestLevelIsWrittenOnlyWhenHigherAndCaptionedWithItsKey) {
    struct Case {
        int saved;
        int reached;
        int best;
        bool written;
        const char* caption;
    };
    // Covers a first score, an equal one, a lower one and a higher one. The equal score must not
    // be written, so the comparison is strict.
    const std::vector<Case> cases = {
        {0, 3, 3, true, "Best Level 3"},
        {3, 3, 3, false, "Best Level 3"},
        {5, 2, 5, false, "Best Level 5"},
        {4, 6, 6, true, "Best Level 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CardWorld w;
        CardGameTopScore* best = w.m->topScore.get();
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->text->text, "") << "a new slot shows no best level";
        w.record().miniGameScoresB = c.saved;
        // Reads the record again after it was changed by hand. Reading must not write the save, or
        // the check after NewScore would prove nothing.
        best->GetHighScore();
        EXPECT_FALSE(w.SaveWritten());
        best->NewScore(c.reached);
        EXPECT_EQ(w.record().miniGameScoresB, c.best);
        EXPECT_EQ(w.SaveWritten(), c.written);
        EXPECT_EQ(best->text->text, c.caption);
    }
}

// A game abandoned from the pause menu's end entry with one card of a pair open.
void AbandonWithOneCardOpen(CardWorld& w, const std::string& during) {
    // Has to be set before Play, as the cards are dealt from it. With 6 cards a second pair face
    // is certain, so a wrong partner can be found.
    if (during == "result") w.m->startingCards = 6;  // two pairs for sure
    w.Play();
    ASSERT_GE(w.Until("playing"), 0);
    Card* a = w.PairCard();
    ASSERT_NE(a, nullptr);
    w.Turn(*a);
    ASSERT_FALSE(w.m->cardA.empty());
    if (during == "result") {
        // The partner picked wrongly: the result's wait is pending.
        Card* b = nullptr;
        for (auto& r : w.m->cards)
            if (!r->faceUp && !Special(r->FaceName()) && r->FaceName() != a->FaceName())
                b = r.get();
        ASSERT_NE(b, nullptr);
        // No frame is stepped between this pick and the request below, so the 0.2 s wait for the
        // lost heart is still running when the game is abandoned.
        w.Turn(*b);
    } else if (during == "victory") {
        w.m->WinGame();
    }
    MinigameMenu::Instance->endGameRequest = true;
    w.Frames(1);
}

TEST(CardGameAbandon, TheNextGameStartsWithNoOpenCardAndNoPendingWaitActs) {
    for (const char* during : {"open card", "result", "victory", "caption"}) {
        SCOPED_TRACE(during);
        CardWorld w;
        if (std::string(during) == "caption") {
            w.Play();
            // 10 frames are about 0.17 s, well before the caption is due at 0.5 s.
            w.Frames(10);  // the caption's wait is running
            MinigameMenu::Instance->endGameRequest = true;
            w.Frames(1);
        } else {
            AbandonWithOneCardOpen(w, during);
        }
        EXPECT_EQ(w.m->state, "menu");
        EXPECT_TRUE(w.m->cards.empty());
        EXPECT_EQ(w.hearts().health, 3);
        EXPECT_FALSE(MinigameMenu::Instance->hidden);
        // Nothing left over acts on its own: no caption shows, no level starts, no heart goes.
        w.Frames(40);
        EXPECT_GT(w.m->levelText->transform().position().x, 5);
        w.Frames(160);
        EXPECT_EQ(w.m->state, "menu");
        EXPECT_EQ(w.hearts().health, 3);
        EXPECT_GT(w.m->levelText->transform().position().x, 5);
        // The next game begins with no open card: its first card opens a pair.
        w.Play();
        EXPECT_TRUE(w.m->cardA.empty());
        EXPECT_FALSE(w.m->cardARef);
        ASSERT_GE(w.Until("playing"), 0);
        EXPECT_EQ(w.m->level, 1);
        Card* first = w.PairCard();
        ASSERT_NE(first, nullptr);
        w.Turn(*first);
        EXPECT_EQ(w.m->cardA, first->FaceName());
        // A first card leaves play open and a second one locks it, so playtime shows which of the
        // two the manager took this card for.
        EXPECT_TRUE(w.m->playtime) << "the first card was taken for the second of a pair";
    }
}

}  // namespace
