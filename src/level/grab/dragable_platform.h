#pragma once
// Platforms that the player drags by their grab handle. Both sink 0.05 units a frame until their
// wall check finds ground and carry the hero like any moving platform; while held the plain one
// follows the pointer on both axes, the construction one only sideways. A platform on a rope
// goes where the rope lets it (the construction one only while held).
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"
#include "engine/physics/raycast_hit_2d.h"
#include "player/platforms/platform_controller.h"

class GameManager;
class GrabbaleObject;

class DragablePlatform : public PlatformController {
  public:
    engine::Ref<GrabbaleObject> grab;
    engine::Ref<GameManager> gm;
    bool cameraSlowOn = false;
    bool dontRotateWithStage = false;

    DragablePlatform() = default;
    DragablePlatform(const DragablePlatform&) = default;

    void Start() override;
    void UpdateOverride(engine::Vector2& moveAmount) override;

    bool IsGrabbed() const;
    // Contact probes for the rope: they set only this platform's collision flags.
    void VerticalCollisions(float moveAmount_x, float moveAmount_y);
    void HorizontalCollisions(float moveAmount_x, float moveAmount_y);

  protected:
    engine::Scratch<std::vector<engine::RaycastHit2D>> hits_;

    // The hero riding slows the camera; the stage's turn is undone.
    void AfterFollow();
    // Whether the rope decides this frame's move.
    virtual bool FollowsRope() const { return true; }
    // The move towards the held handle's goal.
    virtual engine::Vector2 HeldMove(engine::Vector2 goal) const;
};

class DragableConstructionPlatform : public DragablePlatform {
  public:
    DragableConstructionPlatform() = default;
    DragableConstructionPlatform(const DragableConstructionPlatform&) = default;

  protected:
    bool FollowsRope() const override;
    engine::Vector2 HeldMove(engine::Vector2 goal) const override;
};
