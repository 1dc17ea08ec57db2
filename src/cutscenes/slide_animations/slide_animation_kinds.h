#pragma once
// The seven kinds of slide animation the story cutscenes use.
#include <memory>

#include "cutscenes/slide_animations/cutscene_slide_animation.h"
#include "engine/math/vector.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class CutsceneManager;

// A logo that plays its clip when its slide comes up, with a sparkle that the clip's event
// sends travelling across it; the sparkle goes once the show has moved to another slide.
class LogoSlideAnimation : public CutsceneSlideAnimation {
  public:
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<engine::AnimationClip> logoAnimation;
    bool enableSparkles = true;
    engine::Ref<engine::GameObject> sparkleRef;
    engine::Vector2 sparkleStart, sparkleEnd;
    float sparkleMoveTime = 0.75f;
    float sparklePreMoveTime = 1.3333334f;
    std::shared_ptr<engine::AudioClip> logoSound;
    float logoSndVolume = 1;
    engine::Ref<CutsceneManager> cutsceneManager;
    int slideNo = 0;
    engine::Ref<engine::GameObject> sparkle;
    float sparkleTimer = 0;
    bool played = false;

    void Start() override;
    void SlideUpdate() override;
    void Sparkle();
    void PlayLogoSound();
};

// A portal that opens after a short pause while the room and the cats in it light up; it
// lengthens its slide so the slide ends a while after the portal is fully open.
class PortalAnimation : public CutsceneSlideAnimation {
  public:
    engine::Ref<engine::SpriteRenderer> blueCats, blueRoom, stars, portal;
    float minPortal = 0.15f;
    float maxPortal = 0.6f;
    float portalFlicker = 0.02f;
    float portalSizePercent = 0;
    float portalRotation = -2.5f;  // degrees a frame
    engine::Color clear{1, 1, 1, 0};
    float initalPause = 0.5f;
    float endingTime = 1.75f;
    bool ending = false;

    void Start() override;
    void PlaySetup() override;
    void SlideUpdate() override;
};

// A teleport beam that settles over its slide's running time.
class TeleportSlideAnimation : public CutsceneSlideAnimation {
  public:
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void SlideUpdate() override;
};

// The shade under the beam, brightening from clear to white.
class TeleportSlideShadeAnimation : public CutsceneSlideAnimation {
  public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color clear{1, 1, 1, 0};

    void Start() override;
    void SlideUpdate() override;
};

// Gems that wait unseen, then light up.
class GemsInIgloo : public CutsceneSlideAnimation {
  public:
    float preAppearTime = 6;
    float appearTime = 1;
    float _timer = 0;
    bool appearStarted = false;
    engine::Color startingColor{1, 1, 1, 0};
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void PlaySetup() override;
    void SlideUpdate() override;
};

// The hero's leap: a fast start that eases into where he lands.
class FuzzleJumpAnimation : public CutsceneSlideAnimation {
  public:
    engine::Vector3 startPos, endPos;

    void Start() override;
    void SlideUpdate() override;
};

// The hero's closing turn, one clip played when its slide comes up.
class FuzzleRotateEnding : public CutsceneSlideAnimation {
  public:
    std::shared_ptr<engine::AnimationClip> rotation;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void PlaySetup() override;
};
