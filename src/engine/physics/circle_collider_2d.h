#pragma once
// A circle of `radius` around the collider's offset. Under a non-uniform scale the circle
// stays round and takes the larger of the two axis scales.
#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildLocalShape(LocalShape& out) const override;

  private:
    friend void RegisterPhysicsTypes();
    float radius_ = 0.5f;
};

}  // namespace engine
