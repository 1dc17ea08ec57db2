/*
 * Drives audio sources through the audio system on a silent output, which keeps time without
 * making a sound. Tests step the runtime in frames of 1/60 s and compare a source's state and
 * position with the frames that have passed. A recorder set in SetUp collects each new play in a
 * list, which tells a fresh start from a resume. One test swaps in an output that notes the values
 * it receives, and the last one switches outputs while a source plays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_levels.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// At 1000 samples a second, one sample is one millisecond, so 0.5 s gives 500 samples. They are
// all zero, as these tests look at timing and settings only.
std::shared_ptr<AudioClip> Tone(float seconds, std::string name = "tone") {
    constexpr int kRate = 1000;
    return std::make_shared<AudioClip>(
        std::move(name), 1, kRate, std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 0));
}

// Silent output that remembers every volume and pitch handed to it.
class WatchingBackend final : public AudioBackend {
  public:
    std::vector<float> volumes, pitches;
    const char* name() const override { return "watching"; }
    // Reports itself as silent, like the output it wraps. Everything is passed on to that one, so
    // playback still advances and ends as usual.
    bool silent() const override { return true; }
    int CreateVoice() override { return inner_.CreateVoice(); }
    void DestroyVoice(int v) override { inner_.DestroyVoice(v); }
    void Start(int v, std::shared_ptr<const AudioClip> c, double o) override {
        inner_.Start(v, std::move(c), o);
    }
    void Pause(int v) override { inner_.Pause(v); }
    void Resume(int v) override { inner_.Resume(v); }
    void Stop(int v) override { inner_.Stop(v); }
    void SetLoop(int v, bool l) override { inner_.SetLoop(v, l); }
    void SetVolume(int v, float x) override {
        // The value is noted before it is passed on, so the list shows exactly what the audio
        // system sent.
        volumes.push_back(x);
        inner_.SetVolume(v, x);
    }
    void SetPitch(int v, float p) override {
        pitches.push_back(p);
        inner_.SetPitch(v, p);
    }
    VoiceState State(int v) const override { return inner_.State(v); }
    double Offset(int v) const override { return inner_.Offset(v); }
    void Seek(int v, double s) override { inner_.Seek(v, s); }
    void Advance(double s) override { inner_.Advance(s); }

  private:
    SilentAudioBackend inner_;
};

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAudioTypes();
        rt.GetSystem<AudioSystem>().SetPlayRecorder(
            [this](const AudioPlay& p) { plays.push_back(p); });
    }
    // The clip may be null, for a source with nothing to play. The source doesn't sound until a
    // test calls Play.
    AudioSource* Speaker(std::shared_ptr<AudioClip> clip) {
        GameObject* go = GameObject::Create("speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    Runtime rt;  // headless: silent output, 1/60 s frames
    std::vector<AudioPlay> plays;
};

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(AudioSourceTest, PauseResumeAndStop) {
    AudioSource* s = Speaker(Tone(2));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    rt.Run(6);
    EXPECT_NEAR(s->time(), 6 * kFrame, 1e-4);

    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    rt.Run(6);
    EXPECT_NEAR(s->time(), 6 * kFrame, 1e-4) << "a paused source holds its place";

    // The list of plays stays at one entry, which shows that this continued the old play and
    // didn't start a new one.
    s->Play();  // on a paused source: resumes, no new play
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 6 * kFrame, 1e-4);
    EXPECT_EQ(plays.size(), 1u);

    s->Pause();
    s->UnPause();
    rt.Run(6);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 12 * kFrame, 1e-4);

    s->Play();  // while playing: from the start
    EXPECT_NEAR(s->time(), 0, 1e-6);
    EXPECT_EQ(plays.size(), 2u);
    // Moves the position away from 0, so that the 0 read after Stop shows a real reset.
    rt.Run(3);

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->isPaused());
    EXPECT_EQ(s->time(), 0);
    // Stop drops the paused state too, so there is nothing left for UnPause to continue.
    s->UnPause();
    EXPECT_FALSE(s->isPlaying()) << "UnPause doesn't restart a stopped source";
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, SilentOutputEndsClipsOnTimeAtAnyPitch) {
    struct Case {
        float pitch;
        int frames;  // a 0.5 s clip lasts 0.5 / pitch seconds
    } cases[] = {{1, 30}, {2, 15}, {0.5f, 60}};
    for (const auto& c : cases) {
        AudioSource* s = Speaker(Tone(0.5f));
        s->SetPitch(c.pitch);
        s->Play();
        // Stopping one frame short and then adding one pins the end to an exact frame. At pitch 2
        // the 0.5 s clip lasts 0.25 s: it still plays after 14 frames and is over after 15.
        rt.Run(c.frames - 1);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        rt.Run(1);
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch;
        // A clip that ends by itself leaves the position at 0, as Stop does.
        EXPECT_EQ(s->time(), 0);
    }
}

TEST_F(AudioSourceTest, SilentOutputRunsOnRealTimeLoopsAndHoldsAtPitchZero) {
    AudioSource* looped = Speaker(Tone(0.5f));
    looped->SetLoop(true);
    AudioSource* held = Speaker(Tone(0.5f));
    Time::timeScale = 0;  // game time stopped: sound goes on
    looped->Play();
    held->Play();
    rt.Run(3);
    held->SetPitch(0);
    // Forty frames in all are 0.667 s, so the looped clip has wrapped once and stands at 0.167 s.
    // The held one stays at the 3 frames it played before its pitch became 0.
    rt.Run(37);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 40 * kFrame - 0.5f, 1e-4);
    EXPECT_TRUE(held->isPlaying()) << "pitch 0 holds the sound, it doesn't stop it";
    EXPECT_NEAR(held->time(), 3 * kFrame, 1e-4);
    // Setting the pitch back continues from the held position: 3 frames before and 3 after make 6.
    held->SetPitch(1);
    rt.Run(3);
    EXPECT_NEAR(held->time(), 6 * kFrame, 1e-4);
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClampedBeforeTheyReachTheOutput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The same input goes to both setters, since their limits differ: 2 becomes volume 1 but stays
    // pitch 2. NaN needs its own row because every ordered comparison with it is false, so a plain
    // clamp would let it through.
    struct Case {
        float in, volume, pitch;
    } cases[] = {
        {0.5f, 0.5f, 0.5f}, {2, 1, 2}, {-1, 0, 0}, {100, 1, kMaxPitch}, {nan, 0, 0},
    };
    auto watching = std::make_unique<WatchingBackend>();
    // The pointer is taken before the move, since the audio system owns the output afterwards. The
    // source is created after the switch, so its settings go to this output.
    WatchingBackend* out = watching.get();
    rt.GetSystem<AudioSystem>().UseBackend(std::move(watching));
    AudioSource* s = Speaker(Tone(1));
    for (const auto& c : cases) {
        s->SetVolume(c.in);
        s->SetPitch(c.in);
        EXPECT_EQ(s->volume(), c.volume) << c.in;
        EXPECT_EQ(s->pitch(), c.pitch) << c.in;
        s->Play();
        EXPECT_EQ(plays.back().volume, c.volume) << c.in;
        EXPECT_EQ(plays.back().pitch, c.pitch) << c.in;
    }
    // The getters and the recorder could look right while a raw value still slipped out, so
    // everything the output received is checked as well. NaN fails these comparisons too.
    for (float v : out->volumes) EXPECT_TRUE(v >= 0 && v <= 1) << v;
    for (float p : out->pitches) EXPECT_TRUE(p >= 0 && p <= kMaxPitch) << p;
}

TEST_F(AudioSourceTest, RecorderSeesEachPlayFromTheStart) {
    auto clip = Tone(1, "jump");
    AudioSource* s = Speaker(clip);
    // All the settings differ from a plain source's and are made before Play, so the record must
    // carry them from the start.
    s->SetVolume(0.25f);
    s->SetPitch(1.5f);
    s->SetLoop(true);
    s->Play();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, clip);
    EXPECT_EQ(plays[0].clipName, "jump");
    EXPECT_EQ(plays[0].volume, 0.25f);
    EXPECT_EQ(plays[0].pitch, 1.5f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].source.get(), s);

    // Nothing to hear, nothing recorded: no clip, an empty clip.
    Speaker(nullptr)->Play();
    Speaker(AudioClip::Placeholder("missing"))->Play();
    EXPECT_EQ(plays.size(), 1u);
}

TEST_F(AudioSourceTest, SceneSourcePlaysOnAwakeAndStopsWhenDisabled) {
    // The first source leaves out playOnAwake and must start by default; the second turns it off.
    // The volume of 3 and the pitch of -2 are out of range on purpose.
    const char* scene = R"({"objects": [
        {"id": 1, "name": "music", "components": [
            {"type": "AudioSource", "fields": {"clip": "sounds/engine/blip", "loop": true,
                                               "volume": 3, "pitch": -2}}]},
        {"id": 2, "name": "quiet", "components": [
            {"type": "AudioSource", "fields": {"clip": "sounds/engine/blip", "playOnAwake": false}}]}]})";
    std::vector<GameObject*> roots;
    std::string error;
    ASSERT_TRUE(rt.loader().LoadText(scene, "fixture.json", 0, roots, error)) << error;
    rt.world().Wake(roots);
    auto* music = roots[0]->GetComponent<AudioSource>();
    auto* quiet = roots[1]->GetComponent<AudioSource>();
    // Its pitch was clamped to 0, which holds the sound at its start, and a held source counts as
    // playing.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clipName, "blip");
    EXPECT_EQ(plays[0].volume, 1.0f) << "out-of-range scene values are clamped too";
    EXPECT_EQ(plays[0].pitch, 0.0f);

    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    {
        LogCapture log;
        // A disabled source refuses to play and says so with one warning. The capture has its own
        // block, so it covers this call only.
        music->Play();
        EXPECT_FALSE(music->isPlaying());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    // Enabling the source again starts it without a call to Play.
    music->SetEnabled(true);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource* s = Speaker(Tone(1, "a"));
    s->Play();
    // Code that sets the same clip again must not cut the sound off. Only a different clip stops
    // it, and the new one then waits for Play.
    s->SetClip(s->clip());
    EXPECT_TRUE(s->isPlaying()) << "the same clip again changes nothing";
    s->SetClip(Tone(1, "b"));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingOutputsKeepsSourcesUsable) {
    AudioSource* s = Speaker(Tone(1));
    s->SetLoop(true);
    s->Play();
    // The play doesn't move over to the new output, so the source stops and has to be started
    // again.
    rt.GetSystem<AudioSystem>().UseSilentBackend();
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    // Ninety frames are 1.5 s, longer than the 1 s clip, so only a looping source can still be
    // playing.
    rt.Run(90);
    EXPECT_TRUE(s->isPlaying()) << "loop setting carried over to the new output";
}

}  // namespace
