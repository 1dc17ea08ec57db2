// The shipped score tables: where a new score goes, which entry lights up, where the table is
// kept and when the save file is written; and the effects the table and the captions use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigame_world.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "text/hud/number.h"

namespace {

using Scores = std::vector<int32_t>;

// The entries whose digits hop and cycle colours.
std::vector<int> LitEntries(const MinigameScores& table) {
    // Holds table positions, 0 being the top row. A missing number is skipped without shifting the
    // positions after it.
    std::vector<int> lit;
    for (size_t i = 0; i < table.scoreNums.size(); ++i) {
        const Number* n = table.scoreNums[i].get();
        if (!n) continue;
        bool any = false;
        // One digit that carries both effects is enough to count the entry as lit; a digit with
        // just one of them does not count.
        for (const auto& digit : n->GetDigits())
            if (digit && digit->GetComponent<ColorRainbow>() && digit->GetComponent<ScoreBounce>())
                any = true;
        if (any) lit.push_back(static_cast<int>(i));
    }
    return lit;
}

TEST(ScoreTable, AddScoreSortsInDropsTheEleventhAndLightsTheTopmostEqualEntry) {
    struct Case {
        const char* name;
        Scores before;
        int32_t added;
        Scores after;
        std::vector<int> lit;
    };
    // In the tie, the added 40 makes three equal entries at 1 to 3 and the light goes to 1, while
    // the 6 falls off the end. A 5 below all ten is itself the one dropped, so nothing lights. A 0
    // among zeros still counts as placed and lights the top row.
    const std::vector<Case> cases = {
        {"a tie among equals",
         {50, 40, 40, 30, 20, 10, 9, 8, 7, 6},
         40,
         {50, 40, 40, 40, 30, 20, 10, 9, 8, 7},
         {1}},
        {"below all ten",
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         5,
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {}},
        {"0 in a fresh slot",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0}},
        {"a new best",
         {12, 3, 0, 0, 0, 0, 0, 0, 0, 0},
         345,
         {345, 12, 3, 0, 0, 0, 0, 0, 0, 0},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case gives it an empty data folder and an unlit table, so no
        // highlight carries over from the case before.
        MinigameWorld w("Minigame A");
        MinigameScores* table = MinigameScores::Instance.get();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->scoreNums.size(), 10u);
        // Set directly, past AddScore, so that the starting values bring no highlight or save of
        // their own.
        table->scores = c.before;
        table->AddScore(c.added);
        w.Frames(1);
        EXPECT_EQ(table->scores, c.after);
        EXPECT_EQ(LitEntries(*table), c.lit);
        EXPECT_TRUE(w.log.Contains("ARRAY TO LIST: 10"));
        // Every entry shows its value with as many digits, centred on the table.
        for (size_t i = 0; i < 10; ++i) {
            const Number& n = *table->scoreNums[i];
            const std::string text = std::to_string(c.after[i]);
            EXPECT_EQ(n.GetDigits().size(), text.size());
            // The row starts half its own width left of the centre: 345 has three digits, so it is
            // moved by one and a half digit widths of numPixSize / 32.
            EXPECT_FLOAT_EQ(n.transform().localPosition().x,
                            -0.5f * static_cast<float>(text.size()) * n.numPixSize / 32);
            EXPECT_FLOAT_EQ(n.transform().position().y, 2.5f - 0.75f * static_cast<float>(i));
        }
    }
}

TEST(ScoreTable, TablesZeroTwoAndThreeAreKeptInTheSlotOthersOnlyInMemory) {
    struct Case {
        int32_t gameNo;
        char stored;  // the record's table that holds it, or 0
    };
    // Numbers 1 and 7 stand for tables without a place in the record: their score must show in the
    // table itself and leave the record at 0.
    for (const Case& c : {Case{0, 'A'}, Case{2, 'C'}, Case{3, 'D'}, Case{1, 0}, Case{7, 0}}) {
        SCOPED_TRACE("gameNo " + std::to_string(c.gameNo));
        MinigameWorld w("Minigame A");
        MinigameScores* table = MinigameScores::Instance.get();
        ASSERT_NE(table, nullptr);
        // Overrides the number the scene gave its table, so one scene can serve for all five
        // cases.
        table->gameNo = c.gameNo;
        // Without this check, a file written while the scene loaded would make the later check
        // pass whatever AddScore did.
        ASSERT_FALSE(w.SaveWritten());
        table->AddScore(77);
        GameSaveData::GameData& r = w.record();
        // No frame runs between AddScore and these checks, so the record and the file must both be
        // up to date when AddScore returns.
        EXPECT_EQ(r.miniGameScoresA[0], c.stored == 'A' ? 77 : 0);
        EXPECT_EQ(r.miniGameScoresC[0], c.stored == 'C' ? 77 : 0);
        EXPECT_EQ(r.miniGameScoresD[0], c.stored == 'D' ? 77 : 0);
        // This field is a single value and not a table, so it is compared whole.
        EXPECT_EQ(r.miniGameScoresB, 0);
        EXPECT_EQ(table->scores[0], 77);
        // Every table writes the save file.
        EXPECT_TRUE(w.SaveWritten());
    }
}

TEST(ScoreTable, EachSceneLoadsItsOwnTableFromTheSlot) {
    for (const char* scene : {"Minigame A", "Minigame C", "Minigame D"}) {
        SCOPED_TRACE(scene);
        MinigameWorld w("Minigame B");
        GameSaveData::GameData& r = w.record();
        // The three tables differ in their top score, so a scene that read the wrong one would
        // show it. They are filled in another scene, before the scene under test loads its table.
        r.miniGameScoresA = {30, 20};
        r.miniGameScoresC = {31, 21};
        r.miniGameScoresD = {32, 22};
        w.gm().gameData->SaveGame();
        std::string error;
        ASSERT_TRUE(w.rt.scenes().LoadSceneNow(scene, error)) << error;
        w.Frames(2);
        // Character 9 of the scene name is its letter. The second score lies 10 below the first in
        // all three tables, which gives the top - 10 below.
        const int32_t top = scene[9] == 'A' ? 30 : scene[9] == 'C' ? 31 : 32;
        ASSERT_TRUE(MinigameScores::Instance);
        EXPECT_EQ(MinigameScores::Instance->scores[0], top);
        EXPECT_EQ(MinigameScores::Instance->scores[1], top - 10);
    }
}

TEST(ScoreTable, WithoutASaveServiceATableKeepsItsScoresInMemoryAndWritesNothing) {
    MinigameWorld w("");
    w.Load(R"({"objects": [{"template": "Prefabs/Minigames/Score_Table"}]})");
    w.Frames(2);
    MinigameScores* table = MinigameScores::Instance.get();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(GameManager::Instance);
    table->AddScore(12);
    // The 40 pushes the 12 from row 0 to row 1. The highlight the 12 had must go with this second
    // call, so that row 0 alone is lit.
    table->AddScore(40);
    w.Frames(1);
    EXPECT_EQ(table->scores, (Scores{40, 12, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(LitEntries(*table), std::vector<int>{0});
    EXPECT_TRUE(std::filesystem::is_empty(w.data.path));
}

TEST(ScoreTable, OpenedAgainFromTheMenuItShowsNoHighlightAndADismissWaitsForItsCoolDown) {
    MinigameWorld w("Minigame A");
    MinigameScores* table = MinigameScores::Instance.get();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->hidden);
    table->AddScore(5);
    table->Show(false);
    w.Frames(1);
    EXPECT_FALSE(table->hidden);
    EXPECT_EQ(LitEntries(*table), std::vector<int>{0});
    // A release inside the 0.1 s cool-down is ignored; the next one closes the table.
    w.Input(
        "frame 0 mouse down Left\nframe 2 mouse up Left\nframe 8 mouse down Left\n"
        "frame 9 mouse up Left\n");
    // Runs frames 0 to 3, which takes in the first release but not the second press.
    w.Frames(4);
    EXPECT_FALSE(table->hidden);
    w.Frames(8);
    EXPECT_TRUE(table->hidden);
    // True opens the table as the menu does: the 5 is still at the top, but its highlight from the
    // last showing is gone.
    table->Show(true);
    w.Frames(1);
    EXPECT_EQ(table->scores[0], 5);
    EXPECT_TRUE(LitEntries(*table).empty());
}

// ---- effects

TEST(ScoreEffects, HopCaptionAndRainbow) {
    MinigameWorld w("");
    {
        SCOPED_TRACE("a hop leaves at 1.75, rises 0.1 and lasts 0.23 s");
        engine::GameObject* digit = engine::GameObject::Create("Digit");
        digit->transform().SetLocalPosition({0, 1, 0});
        ScoreBounce* hop = digit->AddComponent<ScoreBounce>();
        // A delay of 0.05 s is three frames, so two frames stay inside it and the three after them
        // carry the digit past it.
        hop->Setup(0.05f);
        w.Frames(2);  // inside the delay: at rest
        EXPECT_FLOAT_EQ(digit->transform().localPosition().y, 1);
        EXPECT_EQ(hop->velocity, 0);
        w.Frames(3);
        std::vector<int> landings;  // frames where a hop took off again
        float top = 0, last = hop->velocity;
        for (int f = 0; f < 120; ++f) {
            w.Frames(1);
            const float y = digit->transform().localPosition().y;
            EXPECT_GE(y, 1);
            // Upward is positive here and the pull lowers the velocity all through a hop, so a
            // rise from one frame to the next can only be a new take-off.
            if (hop->velocity > last) {
                landings.push_back(f);
                EXPECT_FLOAT_EQ(hop->velocity, 1.75f);
                EXPECT_FLOAT_EQ(y, 1);
            }
            last = hop->velocity;
            // Heights count from the second take-off seen, so that the top comes from whole hops.
            if (landings.size() >= 2) top = std::max(top, y - 1);
        }
        ASSERT_GE(landings.size(), 4u);
        // A hop of 14 frames lasts 0.233 s. Leaving at 1.75, that means a pull of about 15 and a
        // rise of 1.75 * 1.75 / 30, about 0.102, which agrees with the height below.
        const float hop_s = static_cast<float>(landings[3] - landings[2]) / 60;
        EXPECT_NEAR(hop_s, 0.233f, 1.0f / 60);
        EXPECT_NEAR(top, 0.1f, 0.015f);
    }
    {
        SCOPED_TRACE("the caption keeps 55 % of its speed and rests once below 0.6");
        auto roots = w.Load(R"({"objects": [{"template": "Prefabs/Minigames/Game_Over_Text"}]})");
        GameOverText* caption = roots[0]->GetComponent<GameOverText>();
        ASSERT_NE(caption, nullptr);
        w.Frames(1);
        // Copied before Begin moves the caption, to compare with the place Reset puts it back to.
        const engine::Vector2 parked = caption->disabledPos;
        caption->Begin();
        std::vector<float> speeds;  // upward speed just after each bounce
        float last = caption->velocity;
        for (int f = 0; f < 600 && caption->bouncing; ++f) {
            w.Frames(1);
            // Downward is positive for the caption, unlike the digit's hop, so a change from
            // positive to negative marks a bounce.
            if (caption->velocity < 0 && last > 0) speeds.push_back(-caption->velocity);
            last = caption->velocity;
        }
        EXPECT_FALSE(caption->bouncing);
        EXPECT_EQ(caption->transform().position(), (engine::Vector3{0, 0, 0}));
        ASSERT_GE(speeds.size(), 3u);
        // A fall of 6 under a pull of 15 lands at about 13.4, and 55 % of that is about 7.4. The
        // pull changes the speed by 0.25 a frame, hence the margin of 0.3.
        EXPECT_NEAR(speeds[0], 0.55f * std::sqrt(2 * 15 * 6.0f), 0.3f);
        for (size_t i = 1; i < speeds.size(); ++i)
            EXPECT_NEAR(speeds[i] / speeds[i - 1], 0.55f, 0.05f);
        // It went on bouncing while a bounce left it at 0.6 or faster.
        EXPECT_GE(speeds.back(), 0.6f);
        caption->Reset();
        EXPECT_EQ(caption->transform().position(), (engine::Vector3{parked.x, parked.y, 0}));
    }
    {
        SCOPED_TRACE("the hue rises over one unit of game time and falls over the next");
        EXPECT_FLOAT_EQ(ColorRainbow::Hue(0.5f, 1), 0.5f);
        EXPECT_FLOAT_EQ(ColorRainbow::Hue(1.5f, 1), 0.5f);
        EXPECT_FLOAT_EQ(ColorRainbow::Hue(0.25f, 1), 0.25f);
        EXPECT_FLOAT_EQ(ColorRainbow::Hue(1.75f, 1), 0.25f);
        // The second argument scales time: 0.5 at rate 2 is one whole unit, the peak of the rise.
        EXPECT_FLOAT_EQ(ColorRainbow::Hue(0.5f, 2), 1);
        const engine::Color cyan = ColorRainbow::HueColor(0.5f);
        EXPECT_EQ(cyan, (engine::Color{0, 1, 1, 1}));
        // Hue 1 closes the circle and gives red, and hue 0.5, halfway round, gives cyan.
        EXPECT_EQ(ColorRainbow::HueColor(1), (engine::Color{1, 0, 0, 1}));
        engine::GameObject* digit = engine::GameObject::Create("Digit");
        auto* sr = digit->AddComponent<engine::SpriteRenderer>();
        digit->AddComponent<ColorRainbow>();
        w.Frames(1);
        // Read after the frame, so that the expected hue uses the same game time as the
        // component's update.
        const engine::Color now = ColorRainbow::HueColor(ColorRainbow::Hue(engine::Time::time, 1));
        EXPECT_EQ(sr->material().GetColor("_Color"), now);
        EXPECT_EQ(sr->color, now);
    }
}

}  // namespace
