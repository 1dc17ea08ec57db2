#pragma once
// The ship that waits beside a level node; once its level is beaten it is blown up (the figure
// steps back a node, the ship shakes and explodes) and its wreck stays.
#include <cstdint>
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Level;
class LevelUnlocker;

class MapShip : public engine::Component {
  public:
    std::shared_ptr<engine::AnimationClip> ship;
    std::shared_ptr<engine::AnimationClip> shipDefeated;
    engine::Ref<engine::GameObject> shipExplosion;  // template
    std::shared_ptr<engine::Sprite> shipWonSprite;
    engine::Ref<Level> level;
    bool destryShipEvent = false;
    float timer = 0;
    int32_t stage = 0;
    float dir = -1;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::SpriteRenderer> levelSr;
    engine::Ref<LevelUnlocker> levelUnlocker;

    void Start() override;
    void Update() override;

  private:
    void Play(const std::shared_ptr<engine::AnimationClip>& clip);
    void Nudge(float pixels);
};
