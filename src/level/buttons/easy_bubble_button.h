#pragma once
// The second-chance bubble: the hero adds it to a new object when his first death in easy mode
// becomes a second chance. It builds its own picture, clip player and collider, follows the
// hero, holds the camera still, blinks before its time runs out, and releases the hero when it
// is clicked (once per fresh press) or when its time is up.
#include <memory>

#include "core/links/hero_links.h"
#include "level/buttons/controller_button.h"

class EasyBubbleButton : public ControllerButton, public HeroBubble {
  public:
    Clip bubble;
    engine::Ref<engine::GameObject> bubblePop;
    bool releasing = false;
    float initalDelay = 0.06f;
    bool readyToRelease = false;
    // The camera factor forced every frame while the bubble exists (not the base's hold value).
    float camSlowVal = 0;
    float playAfter = 0.65f;
    float totalLife = 6;
    bool everyOther = false;

    EasyBubbleButton() = default;
    EasyBubbleButton(const EasyBubbleButton&) = default;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Press() override;
    void Release() override;

    void SetUpBubble(std::shared_ptr<engine::AnimationClip> clip, engine::GameObject* pop,
                     float after) override;
    void SetTotalLife(float seconds) override { totalLife = seconds; }

  private:
    engine::Routine ReleaseSequence();
    // Escape took the bubble away (the hero is let go next frame unless a retry reset him).
    bool escaped_ = false;
};
