// The carried piece and the round of the shipped "Minigame D": snapping, turning and dropping a
// piece by mouse, pad and touch; marbles arriving, taken and swapped; the round lost, scored,
// abandoned and reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "blocks_world.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/blocks/tetris_marble.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"

namespace {

using engine::Vector2;

// Plays pieces and whole rounds through scripted mouse, pad and touch input, then reads the result
// from the board's cells, the library's `activeGroup`, its marbles and the score. Piece tests put
// a piece straight into the hand with `Carry`; round tests call `Start` first and take pieces from
// marbles. Many keep a `Ref` to the carried piece: it turns empty when the piece is dropped or
// destroyed, and stays set when a drop is refused. Input and requests take effect only as frames
// run, so frames follow each of them before the checks.
Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// A piece of the shipped template "Piece_<name>" taken into the hand, as a marble hands it over.
TetrisBlockGroup* Carry(BlocksWorld& w, const std::string& name) {
    engine::GameObject* go = engine::Instantiate(*w.Template("Prefabs/Minigames/Piece_" + name));
    auto* piece = go->GetComponent<TetrisBlockGroup>();
    // Makes the piece the library's active one, which a drop clears and a marble's swap exchanges.
    piece->ActivateBlock();
    return piece;
}

std::vector<Vector2> Cells(BlocksWorld& w, const TetrisBlockGroup& piece) {
    std::vector<Vector2> out;
    // `GetPlace` clamps to the board, so a block hanging over the edge would be given the edge
    // cell; the cells keep the order of `blocks`.
    for (const auto& b : piece.blocks) out.push_back(w.area().GetPlace(Flat(b->transform().position())));
    return out;
}

void Start(BlocksWorld& w) {
    // The menu's flag is picked up by the library in the next frame, so the round has not started
    // before that.
    MinigameMenuPlay::Instance->readyForPlay = true;
    w.Frames(1);
    ASSERT_TRUE(w.library().gameStarted);
}

TEST(BlockPiece, SnapsToCellsWithAQuarterOffsetOnEvenSizesAndStaysOnTheBoard) {
    struct Case {
        const char* piece;
        Vector2 offset;
    };
    // Cells are half a unit wide. The middle of a 2 by 2 square falls on a corner between cells,
    // so it is moved half a cell, 0.25, each way; a 3 by 1 line has its middle in a cell and needs
    // nothing.
    for (const Case& c : std::vector<Case>{{"Square", {0.25f, 0.25f}}, {"Line3", {0, 0}}}) {
        SCOPED_TRACE(c.piece);
        BlocksWorld w;
        TetrisBlockGroup* piece = Carry(w, c.piece);
        // Off the middle of a cell on both axes, so the blocks reach the cell centres only by
        // snapping.
        w.PointAt(w.Cell(4.1f, 5.2f));
        w.Frames(4);
        EXPECT_FLOAT_EQ(piece->shapeOffset.x, c.offset.x);
        EXPECT_FLOAT_EQ(piece->shapeOffset.y, c.offset.y);
        for (const auto& b : piece->blocks) {
            const Vector2 p = Flat(b->transform().position());
            const Vector2 centre = w.area().GetPlayareaSnappedPos(p);
            EXPECT_NEAR(p.x, centre.x, 1e-4f);
            EXPECT_NEAR(p.y, centre.y, 1e-4f);
        }
    }
    BlocksWorld w;  // held half off the right edge: its last block in the last column
    TetrisBlockGroup* piece = Carry(w, "Line3");
    // Past column 8, the last of nine: three blocks centred there would leave the board, so the
    // piece is pushed back to columns 6 to 8.
    w.PointAt(w.Cell(8.6f, 3));
    w.Frames(4);
    std::vector<Vector2> cells = Cells(w, *piece);
    EXPECT_EQ(cells.back().x, 8);
    EXPECT_EQ(cells.front().x, 6);
}

TEST(BlockPiece, DropsOnEmptyCellsOnlyByALaterRelease) {
    BlocksWorld w;
    w.Put("Blue", 2, 2);
    TetrisBlockGroup* piece = Carry(w, "Single");
    engine::Ref<TetrisBlockGroup> held(piece);
    // Held down from the start (as the press that took it): its release drops nothing.
    w.Input("frame 0 mouse down Left\n");
    // The frames in a script count from the call that passes it, which is why the later drops can
    // use 3 and 6 again.
    w.PointAt(w.Cell(5, 5), "frame 6 mouse up Left\n");
    w.Frames(10);
    ASSERT_TRUE(held);
    EXPECT_EQ(w.area().GetTypeAt(5, 5), -1);
    // Over a full cell: refused, tinted.
    w.PointAt(w.Cell(2, 2), "frame 3 mouse down Left\nframe 6 mouse up Left\n");
    w.Frames(10);
    ASSERT_TRUE(held);
    // The refused piece stays in the hand and is drawn partly transparent.
    EXPECT_LT(piece->blocks[0]->sr->color.a, 1);
    // Over an empty one: dropped.
    w.PointAt(w.Cell(3, 2), "frame 3 mouse down Left\nframe 6 mouse up Left\n");
    w.Frames(10);
    EXPECT_FALSE(held);
    EXPECT_FALSE(w.library().activeGroup);
    EXPECT_NE(w.area().GetTypeAt(3, 2), -1);
}

TEST(BlockPiece, InTouchPlayAFingerOffTheBoardShowsTheGhostsAndDropsNothing) {
    BlocksWorld w;
    PixelPerfectRenderer* out = PixelPerfectRenderer::Main();
    // Touch scripts take whole screen pixels, so a point in the world is converted through the
    // renderer that draws it.
    const auto px = [&](Vector2 p) {
        const engine::Vector3 s = out->WorldToScreenPoint({p.x, p.y, 0});
        return std::to_string(static_cast<int>(s.x)) + " " + std::to_string(static_cast<int>(s.y));
    };
    TetrisBlockGroup* piece = Carry(w, "Single");
    engine::Ref<TetrisBlockGroup> held(piece);
    // Column -3 lies left of the board, column 4 on it.
    const Vector2 off = w.Cell(-3, 4), on = w.Cell(4, 4);
    w.Input("frame 1 touch began 0 " + px(off) + "\nframe 3 touch moved 0 " + px(off) +
            "\nframe 12 touch ended 0 " + px(off) + "\n");
    w.Frames(8);
    ASSERT_TRUE(w.gm().touchMode);
    // The blocks in the hand are made invisible while the finger is off the board.
    EXPECT_EQ(piece->blocks[0]->sr->color.a, 0);
    // Reaches frame 16, past the end of the touch at 12, and the piece must still be held.
    w.Frames(8);
    ASSERT_TRUE(held);
    w.Input("frame 1 touch began 0 " + px(on) + "\nframe 3 touch moved 0 " + px(on) +
            "\nframe 12 touch ended 0 " + px(on) + "\n");
    w.Frames(16);
    EXPECT_FALSE(held);
    EXPECT_NE(w.area().GetTypeAt(4, 4), -1);
}

TEST(BlockPiece, TurnsAQuarterAtATimeWithMinusNinetyWinningAndNoDropMidTurn) {
    BlocksWorld w;
    TetrisBlockGroup* piece = Carry(w, "Pair");
    engine::Ref<TetrisBlockGroup> held(piece);
    w.PointAt(w.Cell(4, 4));
    w.Frames(3);
    // Both turns in one frame, and a click released while the turn runs.
    w.Input(
        "frame 0 pad 0 button down RightShoulder\nframe 0 pad 0 button down LeftShoulder\n"
        "frame 1 mouse down Left\nframe 3 mouse up Left\n"
        "frame 4 pad 0 button up RightShoulder\nframe 4 pad 0 button up LeftShoulder\n");
    w.Frames(2);
    // Both shoulders went down in the same frame; the two turns neither cancel out nor add up, and
    // -90 is the one kept.
    EXPECT_TRUE(piece->rotating);
    EXPECT_FLOAT_EQ(piece->goalRot, -90);
    w.Frames(10);
    // The click was released at frame 3, during the turn, and must not have dropped the piece.
    ASSERT_TRUE(held);
    EXPECT_FALSE(piece->rotating);
    // A piece two wide and one high has become one wide and two high.
    EXPECT_EQ(piece->_shapeWidth, 1);
    EXPECT_EQ(piece->_shapeHeight, 2);
    std::vector<Vector2> cells = Cells(w, *piece);
    EXPECT_EQ(cells[0].x, cells[1].x);  // standing up
    EXPECT_EQ(std::fabs(cells[0].y - cells[1].y), 1);
}

TEST(BlockRound, MarblesArriveOnTheirCountdownAndAnEmptyTubeAtOnce) {
    // The countdown after marble n: 5 s to 19, 4 s from 20, ... 1 s from 77.
    float pace = 0;
    for (int n = 1; n <= 80; ++n) {
        // One second less after every 19 marbles, never below 1.
        const float expect = n <= 19 ? 5 : n <= 38 ? 4 : n <= 57 ? 3 : n <= 76 ? 2 : 1;
        EXPECT_EQ(BlockLibrary::Countdown(5, 0.95f, pace), expect) << n;
        // Added after the check, so marble 1 is tested with a pace of 0 and marble 20 with 19 *
        // 0.013, or 0.247.
        pace += 0.013f;
    }
    BlocksWorld w;
    BlockLibrary& lib = w.library();
    Start(w);
    int first = -1;
    // Steps singly to find the exact frame of the first marble: 0.25 s is 15 frames.
    for (int f = 1; f <= 40 && first < 0; ++f) {
        w.Frames(1);
        if (!lib.marbles.empty()) first = f;
    }
    EXPECT_NEAR(first, 16, 1);  // 0.25 s after play
    w.Frames(62);
    EXPECT_EQ(lib.timerNumber->number, 5);
    ASSERT_EQ(lib.marbles.size(), 1u);
    lib.marbles[0]->Grab();
    ASSERT_TRUE(lib.activeGroup);
    w.Frames(20);
    // 20 frames are far short of the 5 s countdown, so this marble came because the tube was
    // empty.
    EXPECT_EQ(lib.marbles.size(), 1u);  // the emptied tube filled at once
}

TEST(BlockRound, TheFifthMarbleLosesAndTheScoreIsEnteredLater) {
    BlocksWorld w;
    BlockLibrary& lib = w.library();
    Start(w);
    w.Frames(20);
    TetrisBlockGroup* piece = lib.marbles[0]->block.get();
    ASSERT_NE(piece, nullptr);
    lib.marbles[0]->Grab();
    w.Frames(2);
    engine::Ref<TetrisBlockGroup> held(lib.activeGroup);
    ASSERT_TRUE(held);
    // A value no play has produced, easy to recognise in the score table.
    lib.score->number = 321;
    // Adds marbles directly instead of waiting for countdowns; the fifth in the tube ends the
    // round and the loop.
    for (int i = 0; i < 5 && !lib.gameOver; ++i) lib.SpawnMarble();
    EXPECT_TRUE(lib.gameOver);
    EXPECT_EQ(lib.marbles.size(), 5u);
    w.Frames(2);
    EXPECT_FALSE(held);  // the carried piece goes with the lost round
    w.Frames(260);       // 4.33 s
    EXPECT_TRUE(lib.gameStarted);
    // The round is still on 262 frames after the loss and over by 277, so the score is entered
    // about 4.4 to 4.6 s after it.
    w.Frames(15);
    EXPECT_FALSE(lib.gameStarted);
    EXPECT_EQ(MinigameScores::Instance->scores[0], 321);
    EXPECT_FALSE(MinigameScores::Instance->hidden);
    // The score is cleared only after it has been entered, or the table would show 0.
    EXPECT_EQ(lib.score->number, 0);
    EXPECT_TRUE(lib.marbles.empty());
}

TEST(BlockRound, NoMarbleAfterAnEndOrAResetNorWhilePaused) {
    for (const char* how : {"end", "reset", "pause"}) {
        SCOPED_TRACE(how);
        BlocksWorld w;
        BlockLibrary& lib = w.library();
        Start(w);
        // Fewer than the 15 or so a drop takes, so each case interrupts one that is under way.
        w.Frames(5);  // a drop is under way
        ASSERT_TRUE(lib.resettingTimer);
        const std::string h = how;
        if (h == "end") MinigameMenu::Instance->endGameRequest = true;
        if (h == "reset") lib.ResetGame();
        if (h == "pause") w.gm().PauseGame(false, true);
        // Well past the time at which the marble would have come.
        w.Frames(60);
        EXPECT_EQ(w.Find("Marble(Clone)"), nullptr);
        if (h != "pause") {
            EXPECT_FALSE(lib.gameStarted);
            continue;
        }
        w.gm().ResumeGame();
        // With the five frames before the pause this makes only 10 of the 15 or so a drop takes:
        // the wait runs on during the pause, and only the marble's arrival is held back.
        w.Frames(5);
        EXPECT_NE(w.Find("Marble(Clone)"), nullptr);
    }
}

TEST(BlockRound, AnAbandonedRoundTakesThePieceInTheHand) {
    BlocksWorld w;
    BlockLibrary& lib = w.library();
    Start(w);
    w.Frames(20);
    lib.marbles[0]->Grab();
    w.Frames(2);
    engine::Ref<TetrisBlockGroup> held(lib.activeGroup);
    ASSERT_TRUE(held);
    lib.score->number = 50;
    MinigameMenu::Instance->endGameRequest = true;
    w.Frames(2);
    EXPECT_FALSE(held);
    EXPECT_FALSE(lib.activeGroup);
    // An abandoned round loses its score at once, without the delay of a lost one.
    EXPECT_EQ(lib.score->number, 0);
}

TEST(BlockRound, MarblesShrinkTheirPiecesAndASwapSendsTheMarbleDown) {
    EXPECT_FLOAT_EQ(TetrisMarble::BubbleScale(4, 1), 0.35f);
    EXPECT_FLOAT_EQ(TetrisMarble::BubbleScale(1, 1), 0.75f);
    EXPECT_FLOAT_EQ(TetrisMarble::BubbleScale(2, 2), 0.5f);
    for (int inTube : {1, 3}) {
        SCOPED_TRACE(inTube);
        BlocksWorld w;
        BlockLibrary& lib = w.library();
        Start(w);
        w.Frames(20);
        while (static_cast<int>(lib.marbles.size()) < inTube) lib.SpawnMarble();
        w.Frames(120);
        TetrisBlockGroup* carried = Carry(w, "Line4");
        TetrisMarble* m = lib.marbles[0].get();
        // Read before the swap, which puts the carried piece in its place.
        TetrisBlockGroup* inside = m->block.get();
        m->Swap();
        // Alone in the tube the marble leaves at -4; with others there it is sent down faster, at
        // -10.
        EXPECT_FLOAT_EQ(m->velocity, inTube >= 2 ? -10.0f : -4.0f);
        EXPECT_EQ(m->block.get(), carried);
        // The four-long piece is shrunk to fit the marble, the same 0.35 as `BubbleScale(4, 1)`
        // above.
        EXPECT_FLOAT_EQ(carried->transform().localScale().x, 0.35f);
        EXPECT_EQ(lib.activeGroup.get(), inside);
    }
}

}  // namespace
