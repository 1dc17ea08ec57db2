#pragma once
// A rope that ties a draggable platform (end two) to an anchor (end one): the platform may be
// dragged only within the rope's reach, hangs from the rope's simulated end when let go in
// mid-air, and rope and platform run only near the camera (with a second of grace after both
// ends left the view).
#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "level/ropes/rope.h"

class DragablePlatform;
class GameManager;
class GrabbaleObject;

class RopeAttached : public Rope {
  public:
    bool constrainEndObject = false;
    bool endObjectDangles = false;
    engine::Ref<DragablePlatform> platform;
    engine::Ref<GrabbaleObject> grabbale;
    engine::Vector2 platformGoalPos;
    float maxDist = 0;
    engine::Ref<GameManager> gm;
    float activeCooldown = 1;
    float cooldownTimer = 0;
    engine::Vector2 drawLastChainPos;
    engine::Vector2 drawLastPlatpos;

    RopeAttached() = default;
    RopeAttached(const RopeAttached&) = default;

    void Awake() override;
    void Start() override;
    // The view test, before the after-frame pass.
    void Update() override;
    void PostLateUpdate() override;
    void AttachToObjects() override;

    bool CheckRangeActivation(float addedBuffer);
    void AttachedEnds(engine::Vector2 pMove, bool platformCacl);
    engine::Vector2 GetNearestOkPoint(engine::Vector2 platformPos) const;
    engine::Vector2 GetGoalPos() const { return platformGoalPos; }
};
