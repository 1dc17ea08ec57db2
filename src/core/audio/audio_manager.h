#pragma once
// The game's one sound service: a music source and a fixed pool of effect channels on the game
// manager's object. Effects go through Play, music through PlayBMG and QueueMusic.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class AudioSource;
struct Scene;
}  // namespace engine

class GameManager;

class AudioManager : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    int numChannels = 6;
    float sfxVolue = 1;
    float bmgVolue = 1;
    Clip winMusic;
    Clip looseMusic;
    engine::Ref<engine::AudioSource> bmg;
    // A channel's index here is its slot.
    std::vector<engine::Ref<engine::AudioSource>> channels;
    engine::Ref<GameManager> gm;
    std::vector<Clip> musicQueue;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Adds the music source and the channels, and stops the effects on every scene load.
    void SetupAudioManager();
    void BuildChannels();

    // Plays an effect on `slot` when it names a channel, else on the first silent channel, else
    // on a random one other than the last. Returns the slot used (-1: there is no channel).
    int Play(const Clip& clip, float volume, float pitchVarriance, float volVarriance, float pitch,
             bool loop, int slot, bool forceVol);
    void Stop(int slot);
    // Plays the channel's clip again from its start.
    void Resume(int slot);
    bool IsPlaying(int slot) const;
    // Whether the channel plays a clip of the same name.
    bool IsPlayingClip(const Clip& clip, int slot) const;
    void AlterSlot(int slot, float pitch, float volume);
    engine::AudioSource* GetChannel(int slot) const;

    // With restart off and `music` already playing at `speed`, only the volume is refreshed.
    void PlayBMG(const Clip& music, bool loop, float speed, bool restart);
    // All tracks but the last play once in order; the last loops.
    void QueueMusic(const std::vector<Clip>& tracks);
    void SetBMGVolume(float vol);
    void PauseBMG();
    void ResumeBMG();
    float PlusOrMinus() const;
    void NewSceneLoaded(const engine::Scene& scene, int mode);

  private:
    // A copy made by Instantiate has not subscribed anything.
    struct ListenerId {
        int id = 0;
        ListenerId() = default;
        ListenerId(const ListenerId&) {}
        ListenerId& operator=(const ListenerId&) { return *this; }
    };

    void PlayNextQueued();
    ListenerId sceneListener_;
};
