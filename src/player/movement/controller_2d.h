#pragma once
// Moves a body with a box collider by a requested displacement, clipped against the colliders
// on its collision mask: walls stop it, slopes up to maxSlopeAngle are climbed and descended
// (found with the slope column at the body's centre), steeper ones are slid down, and colliders
// tagged "Cloud" are one-way platforms. Users integrate their own velocity, hand Move one
// frame's displacement and then read `collisions`.
#include <vector>

#include "engine/physics/raycast_hit_2d.h"
#include "player/movement/raycast_controller.h"

namespace engine {
class PhysicsWorld;
}

class Controller2D : public RaycastController {
  public:
    float maxSlopeAngle = 80;
    bool controllerDebug = false;
    bool heavyBlockDebug = false;
    // Move applies the displacement without any ray test.
    bool noCollisions = false;
    // During the ray tests the object sits on layer 0 so its own layer can be in its mask.
    bool noSelfCollisions = false;
    int oldSelfLayer = 0;

    void Start() override;

    void Move(engine::Vector2 moveAmount, bool standingOnPlatform) override;
    virtual void PostMove(engine::Vector2 moveAmount);
    virtual void SlideDownMaxSlope(const engine::RaycastHit2D& hit, engine::Vector2& moveAmount);

    // The clipped displacement Move would apply, without moving.
    engine::Vector2 GetPotentialMove(engine::Vector2 moveAmount);
    void CheckHorCollisions(engine::Vector2 moveAmount);
    void CheckVertCollisions(engine::Vector2 moveAmount);
    bool WillBeOnSlope(engine::Vector2 moveAmount);

    // The steps of Move.
    void ClimbSlope(engine::Vector2& moveAmount, float slopeAngle, engine::Vector2 slopeNormal);
    void OnSlopeData(float slopeAngle, engine::Vector2 slopeNormal);
    void DescendSlope(engine::Vector2& moveAmount);
    void HorizontalCollisions(engine::Vector2& moveAmount);
    void HorizontalCollisionsSlopes(engine::Vector2& moveAmount);
    void VerticalCollisionsSlopes(engine::Vector2& moveAmount);
    void VerticalCollisions(engine::Vector2& moveAmount);
    void SelfCollisionsA();
    void SelfCollisionsB();

    // A plain mover is a component of its own too: a platform's wall check is one.
    Controller2D() = default;
    Controller2D(const Controller2D& other) = default;

  protected:

    // First hit of a ray against the collision mask (a miss when there is no collision world).
    engine::RaycastHit2D Cast(engine::Vector2 origin, engine::Vector2 direction, float length,
                              engine::LayerMask mask);
    // Every hit, nearest first, into a buffer reused between calls.
    const std::vector<engine::RaycastHit2D>& CastAll(engine::Vector2 origin,
                                                     engine::Vector2 direction, float length,
                                                     engine::LayerMask mask);
    // Every hit, nearest first, into `out` (cleared first).
    static void CastAllInto(engine::Vector2 origin, engine::Vector2 direction, float length,
                            engine::LayerMask mask, std::vector<engine::RaycastHit2D>& out);

  private:
    void ClipMove(engine::Vector2& moveAmount);

    // Scratch space, not copied.
    struct Scratch {
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&) { return *this; }
        std::vector<engine::RaycastHit2D> hits;
        std::vector<engine::RaycastHit2D> edgeHits;
    };
    Scratch scratch_;
};

// One frame of gravity for a body that moves with Move: touching a floor or a ceiling stops its
// fall, except on a slope too steep to stand on, where the pull down the slope goes on.
void FallUnderGravity(engine::Vector2& velocity, const RaycastController::CollisionInfo& collisions,
                      float gravity, float dt);
