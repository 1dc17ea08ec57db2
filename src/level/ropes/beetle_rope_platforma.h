#pragma once
// A hanging bridge: a verlet rope held at both ends whose middle link is a rigid plank (a
// rotating plank) that the rope moves and tilts every step, so the plank carries the hero with
// the swaying rope. The rope steps as the plain rope does; the plank link keeps the plank's width
// (plus a little) between its two points, and the segments after it wear the second sprite.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "level/ropes/rope_geometry.h"

namespace engine {
class LineRenderer;
class Material;
class Sprite;
}  // namespace engine

class RotatingBlock;

class BeetleRopePlatforma : public engine::Component {
  public:
    using RopeSegment = rope_geometry::RopePoint;

    // The fewest segments that leave a rope link on either side of the plank.
    static constexpr int kMinSegments = 3;

    bool drawWithLineRenderer = false;
    std::shared_ptr<engine::Material> lineMaterial;
    std::shared_ptr<engine::Sprite> segmentSprite;
    std::shared_ptr<engine::Sprite> segmentSpriteB;
    std::string sortLayer = "Gameplay";
    bool drawSegmentSprites = true;
    bool rotateSegSprites = false;
    float spriteRotOffset = 0;
    int simulatonAccuracy = 10;
    int totalSegments = 7;
    float segmentDistance = 0.5f;
    int middleSegment = 0;
    bool makeDebugPlatform = false;
    std::shared_ptr<engine::Sprite> middleSegementSprite;
    float platformWidth = 2.125f;
    float platfromExtention = 0.1875f;
    engine::Vector2 platformColliderSize{2, 0.5f};
    engine::Ref<RotatingBlock> centerPlatform;
    engine::Ref<engine::GameObject> platform;
    bool buildRopeInXAsWell = false;
    engine::Vector2 gravity{0, -1};
    bool attachEndOneToMouse = false;
    engine::Ref<engine::GameObject> endOneAttach;
    engine::Ref<engine::GameObject> endTwoAttach;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
    float ropeSegLen = 0.25f;
    int numSegments = 20;
    bool active = true;
    std::vector<engine::Ref<engine::GameObject>> segmentSprites;
    bool firstAcive = true;

    BeetleRopePlatforma() = default;
    BeetleRopePlatforma(const BeetleRopePlatforma&) = default;

    void Start() override;
    void LateUpdate() override;

    virtual void PostLateUpdate() {}
    virtual void PreSimulate() {}
    virtual void PostSimulate() {}
    virtual void AttachToObjects();
    virtual void AddedConstraints() {}

    // False (with a log line) for a rope too short to hold the plank; nothing is built then.
    bool BuildRope();
    void MakeSegmentSprites();
    engine::GameObject* GetSegementObject(int no) const;
    engine::Vector2 GetEndPoint() const;
    void Simulate();
    void ApplyConstraints();
    void DrawRopeLine();
    void PositionPlatform();
    // The rest distance between segment i and i + 1.
    float LinkLength(int i) const;

  private:
    bool built_ = false;
};
