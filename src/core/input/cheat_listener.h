#pragma once
// Turns D-pad, face-button and Start presses into cheat letters and hands the growing string to
// Cheats::Try. Letters must follow each other within resetTime of real time, so codes also work
// while the game is paused.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}

class AudioManager;
class Cheats;
class PlayerInputs;

class CheatListener : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> cheatAccepted;
    std::string cheatString;
    float resetTimer = 0;
    float resetTime = 0.45f;
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<Cheats> cheats;
    engine::Ref<AudioManager> am;
    std::string platform;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void AddKey(const std::string& key);
    void ResetString();
    // "ps" when the last pad whose name says so is a PlayStation pad, else "xbox".
    void GetDevice();
};
