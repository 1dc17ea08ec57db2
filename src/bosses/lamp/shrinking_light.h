#pragma once
// The glow of a hanging lamp that the player drags by its chain. It burns fully while held and
// for a few seconds after, then flickers and shrinks to a third (or goes dark), so lamps must be
// picked up again and again. Broken, the glow goes out and the chain breaks link by link from
// its last, and then the whole hanging lamp is removed.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

class DragablePlatform;
class Rope;
namespace engine {
class AnimationClip;
class Animator;
class CircleCollider2D;
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

class ShrinkingLight : public engine::Component {
  public:
    bool startOff = true;
    float minSize = 0.33f;
    float shrinkTime = 4;
    float stayTime = 3;
    float flickerTime = 0.6f;
    bool stayMode = true;
    bool flicker = false;
    float timer = 0;
    float stayGrabbed = 0;
    bool flickerOff = false;
    bool breaking = false;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<DragablePlatform> dragablePlatform;
    engine::Ref<engine::Animator> lampAnim;
    std::shared_ptr<engine::AnimationClip> lampLit, lampDark;
    engine::Ref<Rope> rope;
    engine::Ref<engine::CircleCollider2D> circleCollider2D;
    float timerPerChain = 0.05f;
    float breakTimer = 0;
    int breakNo = 0;
    engine::Ref<engine::GameObject> breakLampParticke;
    engine::Ref<engine::GameObject> breakChainParticke;

    ShrinkingLight() = default;
    ShrinkingLight(const ShrinkingLight&) = default;

    void Start() override;
    void Update() override;
    void BreakLight();
    void Breaking();

  private:
    void Light(bool on);
    void Lamp(const std::shared_ptr<engine::AnimationClip>& clip);
    void Scale(float s);
    void BurnDown();
};

void RegisterLampTypes(engine::TypeRegistry& r);
