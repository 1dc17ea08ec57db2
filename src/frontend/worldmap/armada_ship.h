#pragma once
// One ship of the new game's armada intro: it waits its turn, glides to its world icon (or the
// centre of the icon circle) while shrinking, hops up and dives into its target, then vanishes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class GameManager;

class ArmadaShip : public engine::Component {
  public:
    int32_t levelNum = 0;
    float initalPause = 1;
    float pausePerDestination = 1;
    float shinkSize = 0.75f;
    engine::Ref<engine::GameObject> enterParticle;  // template
    float demoArmadaDestinationYoffset = -0.75f;
    float riseAbove = 0.5f;
    float time = 2;
    float timer = 0;
    engine::Vector3 smoothing;
    engine::Vector2 actualDestination;
    engine::Ref<engine::SpriteRenderer> sr;
    std::string stage = "start";
    int32_t slot = 2;
    std::shared_ptr<engine::AudioClip> flySound;
    std::shared_ptr<engine::AudioClip> enterSound;
    engine::Ref<GameManager> gm;
    std::string tutorialReportSender = "level-report@fuzzle.invalid";

    void Start() override;
    void Update() override;
};
