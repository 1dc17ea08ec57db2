#pragma once
// The body of a carried lantern: it falls under a fifth of the hero's gravity (in units per
// frame) and rests where it lands; held, it follows its handle's goal with its collisions off
// and its picture swings, by the hinge joint on the picture's rigid body or, without the joint,
// by a damped sway angle. Let go, it keeps no sideways speed and falls straight, passing through
// a wall it was released in until it is out of it.
#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "player/movement/controller_2d.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class GhostLanturn;

class GhostLanturnObj : public Controller2D {
  public:
    float gravMod = 0.2f;
    engine::Ref<GhostLanturn> lanturn;
    float gravity = 0;
    engine::Vector2 velocity;  // units per frame
    float swayVelocity = 0;
    float swayAngle = 0;
    bool doesntCollideWhenHeld = true;
    bool useJointSway = true;
    engine::Ref<engine::GameObject> lanturnObj;  // the picture, with its rigid body and hinge
    engine::Ref<engine::Rigidbody2D> lRigibody;
    float cv = 0;

    GhostLanturnObj() = default;
    GhostLanturnObj(const GhostLanturnObj&) = default;

    void Start() override;
    // The handle's step 6, after it has set this frame's goal.
    void UpdatePosition();
    // The body's bottom centre, raised 0.35, is inside solid ground.
    bool InsideWall() const;

  private:
    void SwayPicture();
    void SetPictureAngle(float degrees);
};
