#pragma once
// One body part of the caterpillar. Each part follows the part ahead of it on the grid, moving
// along one axis and then the other, and keeps a gap of `followDist` (|dx| + |dy|) to it,
// backing up when it is closer. It picks its clip by the way it crawls, keeps its own phase in
// the clip, and draws in front of the parts behind it. The head (CaterpillarHead) follows the
// berry it wants instead.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class CaterpillarSegement : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    bool debug = false;
    engine::Ref<engine::GameObject> follow;
    bool head = false;
    engine::Vector2 facing;
    engine::Vector2 lastFacing;
    bool stopAnimatingWhenStill = false;
    engine::Vector2 lastPos;
    bool limitBySpeed = false;
    float caterpillarSpeed = 1;
    float animationOffset = 0.2f;
    Clip bodyUp, bodySide, bodyDown, bodyHandsUp, bodyHandsSide, bodyHandsDown;
    float animationTime = 0;
    int sortOrder = 0;
    bool stopped = false;
    bool legs = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    float followDist = 0.3f;
    bool horizontal = true;
    float distToTravel = 0;

    CaterpillarSegement() = default;
    CaterpillarSegement(const CaterpillarSegement&) = default;

    void Awake() override {}
    void Start() override;
    void Update() override;
    // The head's own decision before it moves; nothing for a body part.
    virtual void Head() {}

    void SetupSegement(int i, engine::GameObject* followed, bool withLegs, float catSpeed);

  protected:
    void PartStart();

  private:
    void GetFacing();
    void Animation(float moved);
    void ZSort();
    void Play(const Clip& clip);
};
