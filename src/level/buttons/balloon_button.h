#pragma once
// The click area of the riding balloon: a hold button that pokes the balloon away from the
// cursor once per press. With `pokeAnywhere` a fresh press anywhere on the screen pokes. It
// leaves its parent at start and follows the balloon, and plays the balloon's poke and bounce
// clips on the balloon's animation player.
#include <string>

#include "level/buttons/controller_button.h"

class Balloon;

class BalloonButton : public ControllerButton {
  public:
    float initalDelay = 0.06f;
    bool oncePerPress = false;
    bool pokeAnywhere = false;
    Sound pokeSound;
    Clip normal, pokeRight, pokeLeft, pokeUp, pokeDown;
    engine::Ref<Balloon> balloon;

    BalloonButton() = default;
    BalloonButton(const BalloonButton&) = default;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Press() override;

    // "right", "left", "up" or "down": that poke clip; any other text does nothing.
    void Bounce(const std::string& dir);

  private:
    // A press that began anywhere this frame, and one that ended.
    bool PressBegan() const;
    bool PressEnded() const;
    void PlayClip(const Clip& clip);
    // The cursor back to its normal hand, placing allowed, the placing preview shown.
    void HandCursorBack();
};
