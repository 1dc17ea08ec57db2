/*
 * Plays sounds and music through the game's audio manager and checks what reaches the audio
 * system. The fixture starts a game and records each play in a list, so most tests make a call,
 * step the world and then read the clip name, pitch, volume and loop flag of the plays it caused.
 * Clips are built in memory by length and name; only the tests of the level music loader write a
 * real WAV file into a data folder. Effects share a fixed set of numbered channels while music has
 * a source of its own, and several tests rest on that split. Tests that depend on chance seed the
 * random generator first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/audio/debug_music_log.h"
#include "core/audio/load_level_music_from_file.h"
#include "core/audio/looping_sound.h"
#include "core/audio/play_sound.h"
#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/audio/audio_levels.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/render/text_mesh.h"
#include "engine/time/time.h"
#include "manager_fixture.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

// Builds a mono clip in memory at 1000 samples a second, so one second is 1000 samples. The name
// matters as much as the length, because the manager compares clips by name and the recorder
// reports it.
std::shared_ptr<AudioClip> Tone(float seconds, std::string name) {
    constexpr int kRate = 1000;
    return std::make_shared<AudioClip>(
        std::move(name), 1, kRate, std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 1));
}

// A mono 16-bit WAV file of `seconds` of quiet.
void WriteWav(const std::filesystem::path& file, float seconds) {
    const uint32_t rate = 8000;
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    // Two bytes for each mono frame: half a second gives 4000 frames and 8000 bytes.
    const uint32_t bytes = frames * 2;
    // Opening an output stream does not create missing folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the number's bytes as they lie in memory, which gives the little-endian
    // fields WAV expects on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size field leaves out the eight bytes before its own end: 44 bytes of header less 8 is
    // 36, plus the samples. For half a second that is 8036.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block follows in fixed order: its length, plain PCM, one channel, the sample
    // rate, bytes per second, bytes per frame and bits per sample. Changing the width or the
    // channels means changing the derived fields too.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Zero is silence for signed 16-bit samples.
    std::vector<char> pcm(bytes, 0);
    out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
}

class AudioManagerTest : public ManagerTest {
  protected:
    void SetUp() override {
        gm = StartGame();
        am = gm->am.get();
        // The recorder is in place before the first step, so plays made during that step are
        // caught as well. It writes into the fixture's own list.
        rt.GetSystem<engine::AudioSystem>().SetPlayRecorder(
            [this](const engine::AudioPlay& p) { plays.push_back(p); });
        rt.Step();
    }
    // Fills every channel with a looping sound.
    void FillChannels() {
        // Slot -1 leaves the choice to the manager, which must hand out free channels from the
        // lowest up. This needs all channels free at the start; the clips loop, so the channels
        // stay busy afterwards.
        for (int i = 0; i < am->numChannels; ++i)
            ASSERT_EQ(am->Play(loopClip, 1, 0, 0, 1, true, -1, false), i);
    }

    GameManager* gm = nullptr;
    AudioManager* am = nullptr;
    // Plays in the order they were made. Tests clear it when they want to count only what comes
    // next.
    std::vector<engine::AudioPlay> plays;
    std::shared_ptr<AudioClip> loopClip = Tone(1, "loop");
};

TEST_F(AudioManagerTest, BusyChannelsAreTakenOverAtRandomButNeverTheLast) {
    FillChannels();
    auto run = [&](int seed) {
        // Seeding inside the lambda makes both runs draw the same sequence, so their channel lists
        // can be compared directly.
        engine::Random::InitState(seed);
        std::vector<int> slots;
        for (int i = 0; i < 300; ++i)
            slots.push_back(am->Play(loopClip, 1, 0, 0, 1, true, -1, false));
        return slots;
    };
    std::vector<int> slots = run(11);
    std::set<int> used(slots.begin(), slots.end());
    // With six channels, five can be picked and channel 5 is spared. Three hundred draws are
    // plenty for each of the five to turn up.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(run(11), slots) << "the same seed picks the same channels";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(am->IsPlaying(i));
}

TEST_F(AudioManagerTest, FreeChannelsFirstAndAFixedSlotCutsItsChannelOff) {
    FillChannels();
    // Channel 2 is now the only free one, so a play without a fixed slot has to land there and may
    // not take over a busy one.
    am->Stop(2);
    EXPECT_EQ(am->Play(loopClip, 1, 0, 0, 1, false, -1, false), 2);
    auto other = Tone(1, "other");
    // Naming the slot reaches even the last channel, which the random choice leaves alone, and
    // replaces the loop running there.
    EXPECT_EQ(am->Play(other, 1, 0, 0, 1, false, 5, false), 5);
    EXPECT_TRUE(am->IsPlayingClip(other, 5));
    EXPECT_FALSE(am->IsPlayingClip(loopClip, 5));
    // This is a new clip object that shares only the name with the one playing.
    EXPECT_TRUE(am->IsPlayingClip(Tone(1, "other"), 5)) << "clips are matched by name";

    // Slots outside the channels are ignored.
    for (int slot : {-1, 6, 100}) {
        EXPECT_FALSE(am->IsPlaying(slot));
        EXPECT_FALSE(am->IsPlayingClip(other, slot));
        EXPECT_EQ(am->GetChannel(slot), nullptr);
        am->Stop(slot);
        am->Resume(slot);
        am->AlterSlot(slot, 2, 2);
    }
    am->sfxVolue = 0.5f;
    // The given volume is scaled by the effects volume, 0.8 * 0.5 = 0.4, while the pitch is passed
    // on unchanged.
    am->AlterSlot(1, 1.5f, 0.8f);
    EXPECT_FLOAT_EQ(am->GetChannel(1)->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(am->GetChannel(1)->volume(), 0.4f);
}

TEST(AudioManagerChannels, OneChannelIsReusedAndNoChannelPlaysNothing) {
    for (int count : {1, 0}) {
        // Each count gets a world of its own, because the number of channels is overridden in the
        // scene text before the manager is created.
        ManagerWorld w;
        w.Load(R"({"objects": [{"template": "Prefabs/Game_Manager", "name": "GameManager",
                 "overrides": {"AudioManager": {"numChannels": )" +
               std::to_string(count) + "}}}]}");
        AudioManager* am = GameManager::Instance->am.get();
        ASSERT_EQ(am->channels.size(), static_cast<size_t>(count));
        auto clip = Tone(1, "busy");
        if (count == 1) {
            EXPECT_EQ(am->Play(clip, 1, 0, 0, 1, true, -1, false), 0);
            // Sparing the last channel would leave nothing to choose from here, so with a single
            // channel that one is reused.
            EXPECT_EQ(am->Play(clip, 1, 0, 0, 1, true, -1, false), 0) << "the only channel, busy";
            EXPECT_TRUE(am->IsPlaying(0));
        } else {
            // With no channels the answer is -1 for a free choice and for a fixed slot alike.
            EXPECT_EQ(am->Play(clip, 1, 0, 0, 1, true, -1, false), -1);
            EXPECT_EQ(am->Play(clip, 1, 0, 0, 1, true, 3, false), -1);
        }
    }
}

// Over many plays the pitch spreads over the whole band pitch ± variance on both sides, times
// the game speed; the volume lies between (sfx - variance) and sfx times the volume, or is the
// volume itself when forced; no variance gives exactly the formula's middle.
TEST_F(AudioManagerTest, PitchAndVolumeStayInTheirBandsAndFillThem) {
    struct Case {
        float volume, pitchVar, volVar, pitch, sfx, speed;
        bool forceVol;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 1, 1, false},          {0.5f, 0.1f, 0, 1, 0.8f, 1, false},
        {1, 0.1f, 0.2f, 1, 0.9f, 1.5f, false}, {0.7f, 0.3f, 0.5f, 2, 0.4f, 1, true},
        {0.5f, 0, 0, 0.5f, 1, 2, false},
    };
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        am->sfxVolue = c.sfx;
        gm->gamePlaySpeed = c.speed;
        // In the third case the pitch is 1, the variance 0.1 and the speed 1.5, so the middle is
        // 1.5, the reach 0.15 and the band runs from 1.35 to 1.65.
        const float mid = c.pitch * c.speed, reach = c.pitchVar * c.speed;
        const float loudest = c.forceVol ? c.volume : c.sfx * c.volume;
        // The third case gives a volume between (0.9 - 0.2) * 1 = 0.7 and 0.9. The fourth is
        // forced, so both ends are 0.7 in spite of its variance and effects volume.
        const float quietest = c.forceVol ? c.volume : (c.sfx - c.volVar) * c.volume;
        // The extremes start far outside any real value, so the first play replaces them all.
        float low = 1e9f, high = -1e9f, softest = 1e9f, loudestSeen = -1e9f;
        for (int i = 0; i < 400; ++i) {
            // Clearing on every turn keeps plays[0] the play just made.
            plays.clear();
            ASSERT_EQ(am->Play(loopClip, c.volume, c.pitchVar, c.volVar, c.pitch, false, 0,
                               c.forceVol),
                      0);
            ASSERT_EQ(plays.size(), 1u);
            low = std::min(low, plays[0].pitch);
            high = std::max(high, plays[0].pitch);
            softest = std::min(softest, plays[0].volume);
            loudestSeen = std::max(loudestSeen, plays[0].volume);
        }
        EXPECT_GE(low, mid - reach - 1e-5f);
        EXPECT_LE(high, mid + reach + 1e-5f);
        EXPECT_GE(softest, quietest - 1e-5f);
        EXPECT_LE(loudestSeen, loudest + 1e-5f);
        // Both sides of the band are reached: the variance goes up as well as down.
        EXPECT_NEAR(low, mid - reach, reach * 0.1f + 1e-5f);
        // A tenth of the reach is allowed, 0.015 in the third case. Where the variance is zero
        // only the rounding margin is left, so the pitch must be exact.
        EXPECT_NEAR(high, mid + reach, reach * 0.1f + 1e-5f);
        EXPECT_NEAR(softest, quietest, (loudest - quietest) * 0.1f + 1e-5f);
        // Here the tolerance is a tenth of the whole volume band, 0.02 in the third case, and
        // nothing but rounding when the band has no width.
        EXPECT_NEAR(loudestSeen, loudest, (loudest - quietest) * 0.1f + 1e-5f);
    }
}

TEST_F(AudioManagerTest, SameMusicKeepsRunningANewSpeedRestartsIt) {
    auto song = Tone(10, "song");
    am->PlayBMG(song, true, 1, false);
    // Thirty steps are half a second, enough to tell a track that kept running from one that went
    // back to zero.
    rt.Run(30);
    float before = am->bmg->time();
    EXPECT_GT(before, 0.4f);
    // The field is written directly, so the repeated PlayBMG has a new volume to hand to the
    // source.
    am->bmgVolue = 0.5f;
    plays.clear();
    am->PlayBMG(song, true, 1, false);
    EXPECT_TRUE(plays.empty()) << "not restarted";
    EXPECT_FLOAT_EQ(am->bmg->time(), before);
    EXPECT_FLOAT_EQ(am->bmg->volume(), 0.5f) << "only the volume is refreshed";

    // The clip is the same and only the speed differs. That is enough to start over, and the speed
    // shows up as the pitch of the play.
    am->PlayBMG(song, true, 1.5f, false);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(am->bmg->time(), 0);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);

    am->PlayBMG(song, true, 1.5f, true);
    EXPECT_EQ(plays.size(), 2u) << "restart always starts over";
    // Unlike the direct write above, this call changes the stored volume and the running source
    // together.
    am->SetBMGVolume(0.25f);
    EXPECT_FLOAT_EQ(am->bmgVolue, 0.25f);
    EXPECT_FLOAT_EQ(am->bmg->volume(), 0.25f);
}

TEST_F(AudioManagerTest, QueuePlaysEachTrackOnceAndLoopsTheLast) {
    am->QueueMusic({Tone(0.2f, "one"), Tone(0.2f, "two"), Tone(0.2f, "three")});
    // One second covers all three tracks of 0.2 seconds and leaves time to spare. The last one
    // then goes round within the same play, so it is recorded once.
    rt.Run(60);
    std::vector<std::pair<std::string, bool>> seen;
    for (const auto& p : plays) seen.emplace_back(p.clipName, p.loop);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"one", false}, {"two", false}, {"three", true}}));
    EXPECT_TRUE(am->musicQueue.empty());
    EXPECT_TRUE(am->bmg->isPlaying()) << "the last track loops";
}

TEST_F(AudioManagerTest, APausedTrackHoldsTheQueue) {
    am->QueueMusic({Tone(0.2f, "one"), Tone(0.2f, "two")});
    // Three steps are 0.05 seconds, well inside the first track.
    rt.Run(3);
    am->PauseBMG();
    // The pause lasts five times as long as the track. A queue that only asked whether music is
    // playing would have moved on by now.
    rt.Run(60);
    ASSERT_EQ(plays.size(), 1u) << "paused is not stopped";
    EXPECT_EQ(am->musicQueue.size(), 1u);
    am->ResumeBMG();
    EXPECT_EQ(plays.size(), 1u) << "resuming continues the track";
    // About 0.15 seconds of the first track are left, so half a second is enough to reach the
    // second.
    rt.Run(30);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clipName, "two");
}

TEST_F(AudioManagerTest, PauseStopsOnlyTheMusicAndSceneLoadsStopOnlyTheEffects) {
    auto song = Tone(10, "song");
    am->PlayBMG(song, true, 1, true);
    int slot = am->Play(loopClip, 1, 0, 0, 1, true, -1, false);
    // The music is paused but the looping effect keeps its channel. A scene load, further down,
    // does the reverse.
    gm->PauseGame(false, false);
    EXPECT_TRUE(am->bmg->isPaused());
    EXPECT_TRUE(am->IsPlaying(slot));
    gm->ResumeGame();
    EXPECT_TRUE(am->bmg->isPlaying());

    std::string error;
    // The manager and its music source are used again after the load, so they have to outlive the
    // scene they were started in.
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Sandbox", error)) << error;
    EXPECT_FALSE(am->IsPlaying(slot));
    EXPECT_TRUE(am->bmg->isPlaying());
}

TEST_F(AudioManagerTest, PlaySoundAfterItsDelayOnceOrLooping) {
    Load(R"({"objects": [
        {"name": "Once", "components": [{"type": "PlaySound", "fields": {"delay": 0.5}}]},
        {"name": "Looped", "components": [{"type": "PlaySound",
           "fields": {"loop": true, "pauseSoundWhenGamePaused": true}}]}]})");
    auto* once = rt.world().Find("Once")->GetComponent<PlaySound>();
    auto* looped = rt.world().Find("Looped")->GetComponent<PlaySound>();
    // The clips are set before the first step because the looping sound has no delay and plays in
    // that very step.
    once->sound = Tone(0.1f, "once");
    looped->sound = loopClip;
    rt.Step();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clipName, "loop");
    EXPECT_TRUE(looped->playing);
    // With the first step that makes 27 steps, or 0.45 seconds, still short of the delay of 0.5.
    // Five more make 0.53 and pass it.
    rt.Run(26);
    EXPECT_EQ(plays.size(), 1u);
    rt.Run(5);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clipName, "once");
    EXPECT_FALSE(once->enabled()) << "a single play switches itself off";

    // The flag is set directly instead of through PauseGame, so the component has to notice the
    // pause by itself in its own update.
    gm->pause = true;
    rt.Step();
    EXPECT_FALSE(am->IsPlaying(looped->slot));
    EXPECT_FALSE(looped->playing);
    gm->pause = false;
    rt.Step();
    EXPECT_EQ(plays.size(), 3u) << "starts again after the pause";
    // Switching the component off must free its channel at once, without another step.
    looped->SetEnabled(false);
    EXPECT_FALSE(am->IsPlaying(looped->slot));
}

TEST_F(AudioManagerTest, PausedPlaySoundThatNeverPlayedLeavesOtherChannelsAlone) {
    // Channel 0 is taken on purpose: a slot number left at zero would point to it.
    int slot = am->Play(loopClip, 1, 0, 0, 1, true, 0, false);
    Load(R"({"objects": [{"name": "Waiting", "components": [{"type": "PlaySound",
             "fields": {"delay": 5, "pauseSoundWhenGamePaused": true}}]}]})");
    // The delay of five seconds is far from over, so the waiting component owns no channel and has
    // nothing to stop when the pause begins.
    gm->pause = true;
    rt.Run(3);
    EXPECT_TRUE(am->IsPlaying(slot));
}

TEST_F(AudioManagerTest, LoopingSoundWaitsGameTimeAndEndsWithTheScene) {
    Load(R"({"objects": [{"name": "Hum", "components": [{"type": "LoopingSound",
             "fields": {"initialPause": 0.5}}]}]})");
    rt.world().Find("Hum")->GetComponent<LoopingSound>()->sound = loopClip;
    // At scale 0 the steps go on but game time stands still, so a whole second of them must not
    // use up the initial pause.
    engine::Time::timeScale = 0;
    rt.Run(60);
    EXPECT_TRUE(plays.empty()) << "the pause is game time";
    engine::Time::timeScale = 1;
    // Thirty-two steps are 0.53 seconds of game time, just past the pause of 0.5.
    rt.Run(32);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    std::string error;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Sandbox", error)) << error;
    for (int i = 0; i < am->numChannels; ++i) EXPECT_FALSE(am->IsPlaying(i));
}

// The music timer's label: white, its corner seven font sizes (4% of the screen height each)
// from the screen's right edge, at the top; the screen height is logged with every drawing
// pass. Release builds draw nothing.
TEST_F(AudioManagerTest, TheMusicTimerDrawsItsLabelAtTheTopRight) {
    engine::RegisterRenderTypes();
    display.mode = {1280, 720, 60};
    Load(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "fields": {"orthographicSize": 3.5}}]},
               {"name": "Timer", "components": [{"type": "DebugStuff.DebugMusicLog"}]}]})");
    // Start-up lines are dropped, so the count of "720" further down covers only the three steps
    // that follow.
    log.Clear();
    rt.Run(3);
    auto* timer = rt.world().Find("Timer")->GetComponent<DebugStuff::DebugMusicLog>();
    if (!kDevelopmentBuild) {
        EXPECT_EQ(timer->label(), nullptr);
        return;
    }
    engine::TextMesh* label = timer->label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, timer->myLog);
    EXPECT_EQ(label->text.rfind("Time: ", 0), 0u);
    EXPECT_EQ(label->color, engine::Color::white());
    EXPECT_NE(label->font, nullptr);
    EXPECT_EQ(log.CountEqual("720"), 3);
    engine::Vector3 corner =
        engine::Camera::main()->WorldToViewportPoint(label->transform().position());
    // Four percent of 720 is 28.8, used as a whole size of 28. Seven of those are 196 pixels,
    // which puts the corner at (1280 - 196) / 1280, about 0.847 of the width.
    EXPECT_NEAR(corner.x, (1280.0f - 7 * 28) / 1280, 1e-3);
    EXPECT_NEAR(corner.y, 1, 1e-3);
    engine::Destroy(&timer->gameObject());
    // The step lets the destruction take effect. The label is an object of its own, so it would
    // stay behind if the timer did not remove it.
    rt.Step();
    EXPECT_FALSE(rt.world().Find("Debug Music Log")) << "the label goes with the timer";
}

// A release build compiles the loader out: a playable file is there, and nothing happens.
TEST_F(AudioManagerTest, ReleaseBuildsLeaveTheLevelMusicAlone) {
    // The same switch skips this test in development builds and the next two in release builds, so
    // either build runs its own half.
    if (LoadLevelMusicFromFile::Enabled()) GTEST_SKIP() << "a development build loads the file";
    std::filesystem::path folder = data.path / "x" / "data";
    std::filesystem::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    // The file goes into the Audio folder beside the data folder, the first place a development
    // build looks.
    WriteWav(data.path / "x" / "Audio" / "music.wav", 0.5f);
    Load(R"({"objects": [{"name": "Music", "components": [{"type": "LoadLevelMusicFromFile"}]}]})");
    rt.Run(5);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(log.CountEqual("loading music from file"), 0);
    EXPECT_TRUE(rt.world().Find("Music")->GetComponent<LoadLevelMusicFromFile>()->soundPath.empty());
}

// The data folder's name holds braces: the path is joined as text, never read as a pattern.
TEST_F(AudioManagerTest, DevelopmentMusicComesFromTheFirstFolderWithAPlayableFile) {
    if (!LoadLevelMusicFromFile::Enabled()) GTEST_SKIP() << "compiled out of release builds";
    for (bool inSecond : {false, true}) {
        // Each round has its own root, so the file written in the first cannot be found in the
        // second.
        std::filesystem::path root = data.path / (inSecond ? "b" : "a");
        std::filesystem::path folder = root / "x" / "{0} data";
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder);
        // The first round puts the file one level above the data folder, the second two levels
        // above, where only the second path reaches it.
        WriteWav((inSecond ? root : root / "x") / "Audio" / "music.wav", 0.5f);
        log.Clear();
        plays.clear();
        Load(
            R"({"objects": [{"name": "Music", "components": [{"type": "LoadLevelMusicFromFile"}]}]})");
        rt.Step();
        auto* loader = rt.world().Find("Music")->GetComponent<LoadLevelMusicFromFile>();
        EXPECT_EQ(loader->soundPath, "file://" + folder.string() + "/../Audio/");
        EXPECT_EQ(loader->soundPathB, "file://" + folder.string() + "/../../Audio/");
        EXPECT_TRUE(log.Contains(loader->soundPath));
        // One line is logged for each folder tried: a find in the first folder stops the search, a
        // find in the second takes two tries.
        EXPECT_EQ(log.CountEqual("loading music from file"), inSecond ? 2 : 1);
        ASSERT_EQ(plays.size(), 1u) << inSecond;
        EXPECT_EQ(plays[0].clipName, "temp music");
        EXPECT_TRUE(plays[0].loop);
        // The loader is removed before the next round so that the search for "Music" finds the new
        // one.
        engine::Destroy(rt.world().Find("Music"));
        rt.Step();
    }
}

TEST_F(AudioManagerTest, DevelopmentMusicGivesUpQuietly) {
    if (!LoadLevelMusicFromFile::Enabled()) GTEST_SKIP() << "compiled out of release builds";
    std::filesystem::path folder = data.path / "empty" / "x" / "data";
    std::filesystem::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    Load(R"({"objects": [{"name": "Music", "components": [{"type": "LoadLevelMusicFromFile"}]}]})");
    rt.Step();
    // Both folders are tried once, neither holds a file, and the search ends without a play.
    EXPECT_EQ(log.CountEqual("loading music from file"), 2);
    EXPECT_TRUE(plays.empty());
}

}  // namespace
