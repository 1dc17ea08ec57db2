/*
 * Writes small sound files into a temporary directory and checks what loading them gives. It
 * starts with direct file loading, goes on to lookup through Resources, with its search by
 * extension and its placeholders, and ends with when samples are decoded. The resource root, the
 * cache and the decode-ahead switch are shared by the whole process, so tests that change them put
 * them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "sound_files.h"

using namespace engine;
using namespace audio_test;

namespace {

// A libsndfile format is a container type combined with a sample encoding.
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;

TEST(AudioClipFile, DecodesAWavWrittenByLibsndfile) {
    TempDir dir;
    auto file = dir.path() / "tone.wav";
    // Two channels of 441 frames are 882 interleaved samples. At 22050 frames a second they last
    // 0.02 s.
    auto samples = Ramp(2 * 441);
    ASSERT_TRUE(WriteSound(file, kWav, 2, 22050, samples));

    std::string error;
    auto clip = AudioClip::LoadFile(file.string(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->frames(), 441);
    EXPECT_NEAR(clip->length(), 0.02f, 1e-6f);
    // The sizes must match before the loop, which indexes both lists. Each sample may differ by
    // one 16-bit step, for rounding in the conversion.
    ASSERT_EQ(clip->samples().size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(clip->samples()[i], samples[i], 1) << i;

    // Development tools hand over file addresses.
    auto viaUrl = AudioClip::LoadFile("file://" + file.string(), error);
    ASSERT_TRUE(viaUrl) << error;
    EXPECT_EQ(viaUrl->frames(), 441);
}

TEST(AudioClipFile, BadFilesGiveAnErrorNamingTheFile) {
    TempDir dir;
    WriteText(dir.path() / "junk.wav", "this is not a sound");
    // This is a well-formed file, 10 frames of 3 channels, so it is turned down for its channel
    // count and not for being unreadable.
    ASSERT_TRUE(WriteSound(dir.path() / "surround.wav", kWav, 3, 8000, Ramp(30)));
    struct Case {
        std::string file;
        std::string fault;
    } cases[] = {
        {(dir.path() / "missing.wav").string(), "no such audio file"},
        {(dir.path() / "junk.wav").string(), "cannot read audio"},
        {(dir.path() / "surround.wav").string(), "3 channels"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::LoadFile(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

class AudioClipResource : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAudioTypes();
        // Paths now resolve inside the temporary directory. TearDown points the root back at the
        // real assets before the directory member is destroyed; the test that loads
        // "sounds/engine/blip" needs that.
        Resources::SetRoot(dir.path());
    }
    void TearDown() override { Resources::SetRoot(FZ_ASSETS_DIR); }
    TempDir dir;
};

TEST_F(AudioClipResource, FindsWavOggOrFlacByPathWithoutExtension) {
    ASSERT_TRUE(WriteSound(dir.path() / "sounds/jump.ogg", kOgg, 1, 11025, Ramp(1100)));
    ASSERT_TRUE(WriteSound(dir.path() / "sounds/coin.flac", kFlac, 2, 16000, Ramp(2 * 160)));
    // Both exist: .wav is tried first.
    ASSERT_TRUE(WriteSound(dir.path() / "sounds/door.wav", kWav, 1, 8000, Ramp(80)));
    // The two door files differ in channel count, which shows which one was opened: "sounds/door"
    // must give the mono WAV, and the path with its extension the stereo FLAC.
    ASSERT_TRUE(WriteSound(dir.path() / "sounds/door.flac", kFlac, 2, 8000, Ramp(160)));
    struct Case {
        const char* path;
        int channels;
        int frequency;
        const char* name;
    } cases[] = {
        {"sounds/jump", 1, 11025, "jump"},
        {"sounds/coin", 2, 16000, "coin"},
        {"sounds/door", 1, 8000, "door"},
        {"sounds/door.flac", 2, 8000, "door"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_FALSE(clip->isPlaceholder()) << c.path;
        EXPECT_EQ(clip->channels(), c.channels) << c.path;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.path;
        EXPECT_EQ(clip->name, c.name) << c.path;
        EXPECT_GT(clip->frames(), 0) << c.path;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AudioClipResource, MissingOrBadClipLogsOneErrorAndGivesASilentPlaceholder) {
    WriteText(dir.path() / "sounds/broken.wav", "RIFF but not really");
    // The three paths fail in different ways: no such file, a file that can't be read, and a path
    // that climbs out of the root.
    for (const char* path : {"sounds/nothing", "sounds/broken", "../outside"}) {
        // A new capture for each path makes the count of one cover both loads: the second returns
        // the same placeholder and logs nothing.
        LogCapture log;
        auto first = Resources::Load<AudioClip>(path);
        auto again = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(first) << path;
        EXPECT_EQ(first, again);
        EXPECT_TRUE(first->isPlaceholder());
        EXPECT_EQ(first->length(), 0.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
        EXPECT_TRUE(log.ContainsSubstring(path)) << path;
    }
}

// A clip named by a scene is read from its header only: a run that cannot play sound never
// decodes it (yet knows its length, which the silent output keeps time by), a clip asked for
// its samples decodes then, and with an output that plays, clips decode off the frame at once.
TEST_F(AudioClipResource, SamplesAreDecodedOnlyWhenSomethingCanPlayThem) {
    ASSERT_TRUE(WriteSound(dir.path() / "sounds/long.wav", kWav, 2, 8000, Ramp(2 * 4000)));
    ASSERT_TRUE(WriteSound(dir.path() / "sounds/ahead.wav", kWav, 1, 8000, Ramp(800)));
    {
        Runtime rt;  // headless: the silent output
        ASSERT_TRUE(rt.GetSystem<AudioSystem>().silent());
        auto clip = Resources::Load<AudioClip>("sounds/long");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
        auto* speaker = GameObject::Create("speaker")->AddComponent<AudioSource>();
        speaker->SetClip(clip);
        speaker->Play();
        // Ten frames are about 0.17 s of a 0.5 s clip, so the source must still be playing, timed
        // by the length from the header alone.
        rt.Run(10);
        EXPECT_TRUE(speaker->isPlaying());
        EXPECT_FALSE(clip->decoded()) << "nothing could hear it";
        // Asking for the samples is what decodes them, so the check that nothing was decoded has
        // to come before this line.
        EXPECT_EQ(clip->samples().size(), 2u * 4000);
        EXPECT_TRUE(clip->decoded());
        Resources::ClearCache();
    }
    AudioClip::SetDecodeAhead(true);
    auto ahead = Resources::Load<AudioClip>("sounds/ahead");
    // The switch goes off before the assertion, which could leave the test early and keep it on
    // for later tests.
    AudioClip::SetDecodeAhead(false);
    ASSERT_TRUE(ahead);
    // Decoding runs in the background, so this polls every 10 ms and gives up after about 10 s. It
    // stops as soon as the clip is ready.
    for (int i = 0; i < 1000 && !ahead->decoded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ahead->decoded()) << "never decoded in the background";
    EXPECT_EQ(ahead->samples().size(), 800u);
}

TEST(AudioClipAssets, EngineTestSoundLoadsFromAssets) {
    RegisterAudioTypes();
    LogCapture log;
    auto clip = Resources::Load<AudioClip>("sounds/engine/blip");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->isPlaceholder());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-4f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Resources::ClearCache();
}

}  // namespace
