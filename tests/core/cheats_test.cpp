/*
 * Checks cheat codes at two levels: given whole to Cheats::Try, and entered letter by letter
 * through a CheatListener in a running game. For the second, a script supplies input by frame
 * while the test steps the runtime, so results are compared as frame numbers. The runtime's frame
 * count carries on through a test, so each step already taken shifts the frames expected later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/input/cheat_listener.h"
#include "core/input/cheats.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/time.h"
#include "input_world.h"

namespace {

TEST(CheatTable, TryTakesACodeOrAName) {
    ManagerWorld w;
    RegisterCoreInputTypes();
    GameManager* gm = w.StartGame();
    ASSERT_TRUE(gm && gm->cheats);
    Cheats& c = *gm->cheats;
    w.rt.Step();
    const struct {
        const char* code;
        // A pointer to member lets one loop read a different flag for each row.
        bool Cheats::*flag;
        const char* name;
    } table[] = {
        {"udduuddus", &Cheats::fastRun, "fastRun"},
        {"llulrrl", &Cheats::longJump, "longJump"},
        {"dddlrlr", &Cheats::highJump, "highJump"},
        {"uluusrrrus", &Cheats::invincible, "invincible"},
        {"rldrsllrds", &Cheats::god, "god"},
        {"ddulrrlus", &Cheats::infiniteBlocks, "infiniteBlocks"},
        {"rruulsls", &Cheats::doubleSlow, "doubleSlow"},
        {"rrllsdudabs", &Cheats::unlockAll, "unlockAll"},
        {"ususdldl", &Cheats::smallFuzzle, "smallFuzzle"},
        {"rrdduull", &Cheats::bigFuzzle, "bigFuzzle"},
        {"rrsuddlsbu", &Cheats::debugMode, "debugMode"},
        {"rrrdddulula", &Cheats::allCarrots, "allCarrots"},
    };
    // Fatal on a mismatch, because the loop below indexes both lists up to 12.
    ASSERT_EQ(c.cheatDictionary.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(c.cheatDictionary[i].first, table[i].code);
        EXPECT_EQ(c.cheatDictionary[i].second, table[i].name);
    }
    for (const auto& row : table) {
        // Flags stay on from row to row, so this also catches an earlier code that switches on a
        // later row's cheat.
        EXPECT_FALSE(c.*row.flag) << row.name;
        EXPECT_FALSE(c.Try(std::string(row.code) + "u")) << row.name;  // only the exact code
        EXPECT_FALSE(c.*row.flag) << row.name;
        EXPECT_TRUE(c.Try(row.code)) << row.name;
        EXPECT_TRUE(c.*row.flag) << row.name;
        EXPECT_TRUE(c.Try(row.code)) << row.name;  // already on: still a yes
    }
    // The debugMode row must reach the game manager's own flag as well as the one in Cheats.
    EXPECT_TRUE(gm->debugMode);
}

TEST(CheatTable, ByNameAsTheCheatsMenuDoes) {
    ManagerWorld w;
    RegisterCoreInputTypes();
    GameManager* gm = w.StartGame();
    w.rt.Step();
    Cheats& c = *gm->cheats;
    EXPECT_FALSE(c.Try("nothing"));
    EXPECT_FALSE(c.Try(""));
    // A refused string must leave these flags as they were.
    EXPECT_FALSE(c.god || c.invincible || gm->debugMode);
    EXPECT_TRUE(c.Try("god"));
    EXPECT_TRUE(c.god);
    // God mode is a cheat of its own and does not switch on invincible.
    EXPECT_FALSE(c.invincible);
    EXPECT_FALSE(gm->debugMode);
    EXPECT_TRUE(c.Try("debugMode"));
    EXPECT_TRUE(gm->debugMode);
}

class CheatListenerTest : public ::testing::Test, public InputWorld {
  protected:
    void SetUp() override {
        gm = StartWithInput(R"({"name": "Listener", "components": [{"type": "CheatListener"}]})");
        ASSERT_TRUE(gm);
        listener = engine::FindObjectOfType<CheatListener>();
        ASSERT_TRUE(listener);
        // The listener gets the fixture's own clip, so Playing can look for exactly that one.
        listener->cheatAccepted = accepted;
    }
    // Counts the slots, 0 to 5, now playing the accepted clip; 1 means it was started once and not
    // doubled.
    int Playing() const {
        int n = 0;
        for (int slot = 0; slot < 6; ++slot) n += gm->am->IsPlayingClip(accepted, slot);
        return n;
    }
    // Steps through `frames` frames and records the frames in which `flag` was switched on.
    int FrameSwitchedOn(bool Cheats::*flag, int frames) {
        // The result counts from 0 at this call, not from the start of the script, and is -1 if
        // the flag stays off. A flag that is already on gives 0 after one step.
        for (int f = 0; f < frames; ++f) {
            rt.Step();
            if ((*gm->cheats).*flag) return f;
        }
        return -1;
    }

    // One second of silence, long enough to be still playing when a test looks for it.
    std::shared_ptr<engine::AudioClip> accepted =
        std::make_shared<engine::AudioClip>("cheat ok", 1, 44100, std::vector<int16_t>(44100));
    GameManager* gm = nullptr;
    CheatListener* listener = nullptr;
};

TEST_F(CheatListenerTest, TheExactCodeIsAcceptedWithItsSound) {
    Script("cheat_long_jump.txt");
    EXPECT_EQ(FrameSwitchedOn(&Cheats::longJump, 60), 40);
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(listener->cheatString, "");
    EXPECT_FLOAT_EQ(listener->resetTimer, 0);
    EXPECT_EQ(listener->platform, "xbox");
}

TEST_F(CheatListenerTest, APauseLongerThanTheResetTimeDropsTheLetters) {
    Script("cheat_too_slow.txt");
    for (int f = 0; f < 40; ++f) rt.Step();
    // These are the first three letters of dddlrlr, the high jump code. They must be gone ten
    // frames later, or the letters that follow could still complete it.
    EXPECT_EQ(listener->cheatString, "ddd");
    for (int f = 40; f < 50; ++f) rt.Step();
    EXPECT_EQ(listener->cheatString, "");
    for (int f = 50; f < 80; ++f) rt.Step();
    EXPECT_FALSE(gm->cheats->highJump);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(CheatListenerTest, AWrongLetterSpoilsTheCodeUntilAPause) {
    Script("cheat_wrong_letter.txt");
    for (int f = 0; f < 100; ++f) rt.Step();
    EXPECT_FALSE(gm->cheats->longJump);
    EXPECT_EQ(Playing(), 0);
    // Frames 0 to 99 have run, so script frame 135 is number 35 of this call.
    EXPECT_EQ(FrameSwitchedOn(&Cheats::longJump, 60), 135 - 100);
}

TEST_F(CheatListenerTest, TheKeyboardsAAndBEnterTheirLetters) {
    Script("cheat_keyboard.txt");
    EXPECT_EQ(FrameSwitchedOn(&Cheats::unlockAll, 80), 60);
}

TEST_F(CheatListenerTest, ACodeEnteredWhilePausedIsAccepted) {
    Script("cheat_long_jump.txt");
    rt.Step();
    // Pausing after one step leaves the code to arrive with game time stopped. It must still be
    // accepted on script frame 40, which this call counts as 39.
    gm->pause = true;
    engine::Time::timeScale = 0;
    EXPECT_EQ(FrameSwitchedOn(&Cheats::longJump, 60), 40 - 1);
}

TEST_F(CheatListenerTest, BothSizeCheatsCanBeOn) {
    Script("cheat_both_sizes.txt");
    EXPECT_EQ(FrameSwitchedOn(&Cheats::smallFuzzle, 60), 45);
    // The first call returned 45 after running 46 frames, so script frame 140 is number 94 here.
    EXPECT_EQ(FrameSwitchedOn(&Cheats::bigFuzzle, 120), 140 - 46);
    EXPECT_TRUE(gm->cheats->smallFuzzle);
}

TEST_F(CheatListenerTest, ThePadFamilyComesFromTheConnectedDevicesNames) {
    ScriptText(
        "frame 1 pad 0 connect DUALSHOCK 4 Wireless Controller\n"
        "frame 2 pad 1 connect Xbox One Controller\n"
        "frame 3 pad 1 disconnect\n"
        "frame 4 pad 0 disconnect\n");
    std::vector<std::string> seen;
    for (int f = 0; f < 5; ++f) {
        rt.Step();
        seen.push_back(listener->platform);
    }
    // With no pad the family is xbox. The second pad overrides the first while connected, and
    // removing it brings back ps from the pad that remains.
    EXPECT_EQ(seen, (std::vector<std::string>{"xbox", "ps", "xbox", "ps", "xbox"}));
}

}  // namespace
