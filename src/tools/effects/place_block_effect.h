#pragma once
// The placement pop: a new copy is drawn 10 % too large and shrinks to its true size within
// 0.05 s of real time, while its collider keeps its true size in the world throughout.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
class PolygonCollider2D;
}  // namespace engine

class PlaceBlockEffect : public engine::Component {
  public:
    PlaceBlockEffect() = default;
    PlaceBlockEffect(const PlaceBlockEffect&) = default;

    void Start() override;
    void Update() override;

    float timer() const { return timer_; }

  private:
    // The collider's world size stays the true size whatever the object's scale.
    void MaintainRatio();

    float placeSize_ = 1.1f;
    float placeTime_ = 0.05f;
    float timer_ = 0;
    engine::Ref<engine::BoxCollider2D> boxCollider2D_;
    engine::Vector2 boxSize_;
    engine::Ref<engine::PolygonCollider2D> poligonCollider2D_;
    std::vector<engine::Vector2> unscaledPoints_;
    std::vector<engine::Vector2> scaledPoints_;
};
