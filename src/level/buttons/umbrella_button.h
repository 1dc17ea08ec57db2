#pragma once
// The caught umbrella: a hold button on the hero. A press held over him, once its delays have
// run out and the press that caught the umbrella has ended, lets go of the umbrella with a
// little hop forward.
#include "level/buttons/controller_button.h"

class UmbrellaButton : public ControllerButton {
  public:
    bool releasing = false;
    float initalDelay = 0.06f;
    bool readyToRelease = false;
    Sound releaseUmbrellaSound;

    UmbrellaButton() = default;
    UmbrellaButton(const UmbrellaButton&) = default;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Press() override;
    void Release() override;

  private:
    engine::Routine ReleaseSequence();
};
