// The block-and-marble board of the shipped "Minigame D": cells and their conversions, the run
// check that decides what breaks, the breaker's timing and points, and bombs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks_world.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace {

using engine::Vector2;

TEST(BlockBoard, CellsClampSnapHalvesToEvenAndAnswerNothingOffTheBoard) {
    BlocksWorld w;
    TetrisPlayArea& a = w.area();
    EXPECT_EQ(a.width, 9);
    EXPECT_EQ(a.height, 12);
    struct Case {
        Vector2 at;
        Vector2 cell;
    };
    const Vector2 s = a.startPt;
    const std::vector<Case> cases = {
        {{-100, 100}, {0, 11}},  // far left and above
        {{100, -100}, {8, 0}},   // far right and below
        {s + Vector2{0.25f, 0}, {0, 0}},  // half-way between columns 0 and 1
        {s + Vector2{0.75f, 0}, {2, 0}},  // half-way between columns 1 and 2
        {s + Vector2{0.5f, 0.25f}, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.GetPlace(c.at).x, c.cell.x) << c.at.x;
        EXPECT_EQ(a.GetPlace(c.at).y, c.cell.y) << c.at.y;
    }
    EXPECT_EQ(a.SnappedPos(s + Vector2{1.25f, 0.25f}).x, 1.0f);  // 2.5 cells: to 2
    EXPECT_EQ(a.SnappedPos(s + Vector2{1.75f, 0.75f}).y, 1.0f);  // 1.5 cells: to 2

    // Off the board a cell is empty, even beside full edge cells.
    w.Put("Red", 0, 0);
    w.Put("Blue", 8, 11);
    w.Frames(1);
    EXPECT_EQ(a.GetTypeAt(0, 0), 0);
    EXPECT_EQ(a.GetTypeAt(8, 11), 4);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {9, 11}, {8, 12}, {-5, 40}})
        EXPECT_EQ(a.GetTypeAt(x, y), -1) << x << "," << y;
}

TEST(BlockBoard, RunsOfThreeOrMoreBreakWhole) {
    struct Cell {
        const char* kind;
        int x, y;
        int colour = -1;
    };
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        std::vector<bool> breaks;
        int score;
    };
    const std::vector<Case> cases = {
        {"three break", {{"Red", 2, 0}, {"Red", 3, 0}, {"Red", 4, 0}}, {true, true, true}, 150},
        {"two don't", {{"Red", 2, 0}, {"Red", 3, 0}}, {false, false}, 0},
        {"three beside another colour",
         {{"Red", 2, 0}, {"Red", 3, 0}, {"Red", 4, 0}, {"Blue", 5, 0}},
         {true, true, true, false},
         150},
        {"red, wild, red", {{"Red", 2, 0}, {"Wild", 3, 0}, {"Red", 4, 0}}, {true, true, true}, 150},
        {"a wild by one red", {{"Red", 2, 0}, {"Wild", 3, 0}}, {false, false}, 0},
        {"five in a line",
         {{"Green", 0, 3}, {"Green", 1, 3}, {"Green", 2, 3}, {"Green", 3, 3}, {"Green", 4, 3}},
         {true, true, true, true, true},
         450},
        {"an L of three and three",
         {{"Blue", 1, 1}, {"Blue", 2, 1}, {"Blue", 3, 1}, {"Blue", 1, 2}, {"Blue", 1, 3}},
         {true, true, true, true, true},
         450},
        {"a bomb counts by its colour",
         {{"Red", 2, 5}, {"Red", 3, 5}, {"Bomb", 4, 5, 0}},
         {true, true, true},
         150},
        {"a bomb of another colour does not",
         {{"Red", 2, 5}, {"Red", 3, 5}, {"Bomb", 4, 5, 3}, {"Yellow", 4, 8}},
         {false, true, true, false},  // its blast takes the red beside it
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlocksWorld w;
        std::vector<engine::Ref<TetrisBlock>> blocks;
        for (const Cell& cell : c.cells) blocks.push_back(w.Put(cell.kind, cell.x, cell.y, cell.colour));
        w.Frames(150);  // every check, shake, break and fuse is over
        for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(!blocks[i], c.breaks[i]) << i;
        EXPECT_EQ(w.Score(), c.score);
    }
}

// Frames from a run's shake to each of its breaks, the slash drawn over it and the points.
TEST(BlockBoard, ABatchBreaksBlockByBlockAfterItsShakeWithOneBonusAndItsSlashes) {
    {
        BlocksWorld w;
        std::vector<engine::Ref<TetrisBlock>> run = {w.Put("Red", 4, 2), w.Put("Red", 5, 2),
                                                     w.Put("Red", 6, 2)};
        for (int f = 0; f < 30 && run[0] && !run[0]->breaking; ++f) w.Frames(1);
        ASSERT_TRUE(run[0] && run[0]->breaking);
        std::vector<int> gone(3, -1);
        for (int f = 1; f <= 40; ++f) {
            w.Frames(1);
            for (size_t i = 0; i < 3; ++i)
                if (gone[i] < 0 && !run[i]) gone[i] = f;
        }
        // 0.25, 0.30 and 0.35 s at 60 frames a second.
        EXPECT_NEAR(gone[0], 15, 1);
        EXPECT_NEAR(gone[1], 18, 1);
        EXPECT_NEAR(gone[2], 21, 1);
        EXPECT_EQ(w.Score(), 150);
        EXPECT_TRUE(w.log.Contains("hoizontal cut found: 2 long"));
    }
    {
        BlocksWorld w;  // a cross of five: both lines, the shared block once
        for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 4}, {4, 4}, {5, 4}, {4, 5}, {4, 3}})
            w.Put("Violet", x, y);
        w.Frames(10);
        engine::GameObject* slash = w.Find("Slash(Clone)");
        ASSERT_NE(slash, nullptr);
        EXPECT_FLOAT_EQ(slash->transform().localScale().x, 2);
        ASSERT_NE(w.Find("Slash_V(Clone)"), nullptr);
        EXPECT_FLOAT_EQ(w.Find("Slash_V(Clone)")->transform().localScale().y, 2);
        w.Frames(60);
        EXPECT_EQ(w.Score(), 450);
        EXPECT_TRUE(w.log.Contains("vertical cut found: 2 long"));
    }
    {
        BlocksWorld w;  // two runs met in one frame: one batch, one bonus on six
        for (int x = 0; x < 3; ++x) {
            w.Put("Orange", x, 0);
            w.Put("Pink", x + 5, 9);
        }
        w.Frames(80);
        EXPECT_EQ(w.Score(), 6 * 50 + 300);
    }
}

TEST(BlockBoard, ABombBreaksItsNeighboursOnceAndABlockGoneBeforeItsBreakScoresNothing) {
    {
        BlocksWorld w;  // in a corner, three neighbours of three colours
        std::vector<engine::Ref<TetrisBlock>> all = {w.Put("Bomb", 0, 0, 2), w.Put("Red", 1, 0),
                                                     w.Put("Blue", 0, 1), w.Put("Green", 1, 1)};
        w.Frames(60);  // the fuse runs a second after the bomb has settled
        EXPECT_EQ(Alive(all), 4);
        w.Frames(15);
        EXPECT_EQ(Alive(all), 0);
        EXPECT_EQ(w.Score(), 200);
    }
    {
        BlocksWorld w;  // the blast takes a run that is still shaking: each block scores once
        auto bomb = w.Put("Bomb", 0, 1, 5);
        w.Frames(50);
        std::vector<engine::Ref<TetrisBlock>> run = {w.Put("Red", 1, 0), w.Put("Red", 1, 1),
                                                     w.Put("Red", 1, 2)};
        w.Frames(12);
        ASSERT_TRUE(run[0] && run[0]->breaking);
        w.Frames(60);
        EXPECT_FALSE(bomb);
        EXPECT_EQ(Alive(run), 0);
        EXPECT_EQ(w.Score(), 200);
    }
    {
        BlocksWorld w;  // a reset while a run shakes: the reset score stays 0
        std::vector<engine::Ref<TetrisBlock>> run = {w.Put("Red", 1, 0), w.Put("Red", 2, 0),
                                                     w.Put("Red", 3, 0)};
        w.Frames(10);
        ASSERT_TRUE(run[0] && run[0]->breaking);
        w.library().ResetGame();
        w.Frames(60);
        EXPECT_EQ(Alive(run), 0);
        EXPECT_EQ(w.Score(), 0);
        EXPECT_EQ(w.area().GetTypeAt(1, 0), -1);
    }
}

TEST(BlockBoard, TemplatesShortOfColoursOrPiecesAreRefused) {
    BlocksWorld w;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"type": "TetrisBlock", "fields": {"blockArt": ["a", "b"]}})", "blockArt"},
        {R"({"type": "TetrisBlock", "fields": {"blockParticle": []}})", "blockParticle"},
        {R"({"type": "BlockLibrary", "fields": {"blocks": []}})", "blocks"},
        {R"({"type": "TetrisBlockGroup", "fields": {"blocks": []}})", "blocks"},
    };
    for (const auto& [component, field] : cases) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_FALSE(w.rt.loader().LoadText(R"({"objects": [{"name": "X", "components": [)" +
                                                component + "]}]}",
                                            "broken.json", w.rt.world().activeScene(), roots, error));
        EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
}

}  // namespace
