#pragma once
// The controller of an interstitial scene: starts its music, watches the main actor and, once
// that actor raises sceneEnd, hands the game back to the level being entered (once) and fades
// the music out.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}

class Actor;
class GameManager;

class Interstitial : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static inline engine::Ref<Interstitial> Instance;

    engine::Ref<Actor> mainActor;
    Clip music;
    Clip transitionSound;
    float fadeBmgTimer = 0;
    float fadeBmgTime = 0.35f;
    float fadeDelay = 0.5f;
    bool fadeOutMusic = true;
    bool exitingScene = false;
    engine::Ref<GameManager> gm;

    // Where a scene goes that was started on its own, with no level to return to.
    static constexpr const char* kNoLevelScene = "World Select";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ExitScene();
    void FadeMusic();
};

// Returns at once to the level being entered.
class EndInterstitial : public engine::Component {
  public:
    engine::Ref<GameManager> gm;

    void Start() override;
};
