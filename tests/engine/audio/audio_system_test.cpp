/*
 * Checks what an audio source reports while it plays, pauses, holds and ends, both with and
 * without an output device. Each test builds its own Runtime and takes the AudioSystem from it;
 * that system is silent until UseDeviceBackend succeeds. Without a device a clip runs down as
 * frames are stepped, while with OpenAL it runs down in real time, so the two paths wait in
 * different ways.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

// OpenAL's null output plays in real time without a sound card, so the device path runs on CI.
const bool kNullOpenAlOutput = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

std::shared_ptr<AudioClip> Tone(float seconds) {
    constexpr int kRate = 8000;
    // The samples are zeros because only the length matters: Tone(0.25f) holds 0.25 * 8000 = 2000
    // mono samples.
    return std::make_shared<AudioClip>(
        "tone", 1, kRate, std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 0));
}

TEST(AudioSystem, HeadlessRuntimeRunsSilent) {
    Runtime rt;
    EXPECT_TRUE(rt.GetSystem<AudioSystem>().silent());
}

TEST(AudioSystem, DeviceThatDoesNotOpenFallsBackToSilentWithOneLine) {
    Runtime rt;
    RegisterAudioTypes();
    AudioSystem& audio = rt.GetSystem<AudioSystem>();
    LogCapture log;
    EXPECT_FALSE(audio.UseDeviceBackend("no such device"));
    EXPECT_TRUE(audio.silent());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("running silent"), std::string::npos);

    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->SetClip(Tone(0.25f));
    s->Play();
    // Fifteen frames of 1/60 s make 0.25 s, just the clip's length, so the source has ended
    // without any device.
    rt.Run(15);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSystem, OpenAlOutputPlaysPausesHoldsAndStops) {
    ASSERT_TRUE(kNullOpenAlOutput);
    Runtime rt;
    RegisterAudioTypes();
    AudioSystem& audio = rt.GetSystem<AudioSystem>();
    if (!audio.UseDeviceBackend()) GTEST_SKIP() << "no OpenAL output here";
    EXPECT_FALSE(audio.silent());

    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->SetClip(Tone(5));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->SetPitch(0);
    EXPECT_TRUE(s->isPlaying()) << "pitch 0 holds, and still counts as playing";
    s->Pause();
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    s->SetPitch(1);
    EXPECT_TRUE(s->isPlaying());
    s->SetTime(2.5f);
    // The clip goes on playing between the seek and the read, hence the tolerance.
    EXPECT_NEAR(s->time(), 2.5f, 0.2f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);

    // A short clip that doesn't loop ends by itself.
    s->SetClip(Tone(0.05f));
    s->Play();
    // Polls real time because no frames are stepped here; the limit of 200 waits of 10 ms keeps a
    // source that won't end from hanging the test.
    for (int i = 0; i < 200 && s->isPlaying(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
