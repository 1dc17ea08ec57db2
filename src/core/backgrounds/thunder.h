#pragma once
// Lightning on a full-screen sprite: after a random wait it flashes and fades out, and while it
// fades it may strike again a few times. With flashOnCommand it flashes only when Flash() is
// called (a boss fight), and such a flash never repeats.
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class AudioManager;

class Thunder : public engine::Component {
  public:
    float minTime = 0.25f;
    float maxTime = 10;
    std::shared_ptr<engine::AudioClip> thunderSound;
    float volume = 0.5f;
    float pitch = 1.2f;
    int32_t maxRepeat = 3;
    int32_t repeatNo = 0;
    engine::Color flashOn{1, 1, 1, 0.9f};
    engine::Color flashOff{1, 1, 1, 0};
    bool flash = false;
    float timer = 1;
    float flashOffTime = 0.25f;
    bool flashOnCommand = false;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<AudioManager> am;

    void Start() override;
    void Update() override;
    void Flash();

  private:
    void SetColor(engine::Color c);
};
