#pragma once
// A rectangle of `size` centred on the collider's offset.
#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    // A zero or non-finite size leaves the collider without a shape (it is never hit).
    void SetSize(Vector2 size);

  protected:
    void BuildLocalShape(LocalShape& out) const override;

  private:
    friend void RegisterPhysicsTypes();
    Vector2 size_{1, 1};
};

}  // namespace engine
