#pragma once
// A fish in the water that is also a moving platform. Clicked while it rests, it leaps up out
// of the water on an eased curve, hangs at the top, and falls back; a hero standing on it as it
// falls loses his footing. It moves through the platform on its object (which carries its
// riders); without one it moves itself.
#include <memory>

#include "engine/math/vector.h"
#include "level/buttons/controller_button.h"

class SunfishButton : public ControllerButton {
  public:
    Clip idle, jump, hang, fall;
    float waterLevel = 0;
    bool clickable = true;
    bool prestart = true;
    bool jumping = false;
    bool pausing = false;
    bool falling = false;
    float jumpHeight = 3;
    float hoverTime = 1.75f;
    float jumpTime = 1;
    float fallTime = 1;
    float timer = 0;
    engine::Vector2 jumpFromLoc;
    engine::Vector2 jumpToLoc;
    engine::Ref<engine::GameObject> splashUp, splashDown;
    engine::Ref<engine::Component> platform;  // the PlatformController on the fish's object

    SunfishButton() = default;
    SunfishButton(const SunfishButton&) = default;

    void Start() override;
    void LateUpdate() override;
    void Press() override;

    // Heads the fish for `p` (world units).
    void Move(engine::Vector2 p);
    float WaveYPos(float amp, float freq) const;

  private:
    void PlayClip(const Clip& clip);
    bool HeroRides() const;
};

// 18t^2 - 32t^3 + 23t^4 - 6t^5 - 2t: 0 at 0, 1 at 1 with a flat top, dipping slightly below 0
// up to t = 0.1445.
float SunfishEase(float t);
