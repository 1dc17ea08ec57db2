#pragma once
// The screen-scale window ("AdjustScreenSize"): the D-pad steps the picture's scale on the
// screen by 1 % between 60 % and 100 % (a press steps at once, holding repeats after 0.2 s and
// then every 0.07 s, in real time), with a tick sound and the percentage shown as "- 96% -".
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}

class AudioManager;
class GameManager;
class PixelPerfectRenderer;
class PlayerInputs;

class ScreenSizeAdjust : public engine::Component {
  public:
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<GameManager> gm;
    engine::Ref<PixelPerfectRenderer> ppr;
    engine::Ref<AudioManager> am;
    // The percentage display: a component whose class has a string field "text" (GameText).
    engine::Ref<engine::Component> text;
    float scale = 1;
    float scaleIncrementX = 0.01f;
    float scaleIncrementY = 0.01f;
    std::shared_ptr<engine::AudioClip> tickSound;
    bool dpadWasOk = false;
    float timer = 0;
    float notchTime = 0.07f;
    float firstNotchTime = 0.2f;
    std::string currentDir;
    std::string lastDir;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Controls();
    // Changes `value` in place; the increment is not read.
    void Notch(float& value, int dir, float scaleIncrement);

    // "- 96% -" for 0.96.
    static std::string PercentText(float scale);
    // What the display shows now.
    const std::string& shownText() const { return shown_; }

  private:
    std::string shown_;
};
