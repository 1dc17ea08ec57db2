#pragma once
// A hanging rope or chain: a row of points moved by position-Verlet steps under a constant
// gravity and pulled back to a fixed spacing by repeated distance passes, either end pinned to
// an object (or end one to the mouse). It runs after the frame, once the movers have moved, and
// is drawn as a line, one sprite per segment, or both. Subclasses fill the hooks.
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

class Rope : public engine::Component {
  public:
    using RopeSegment = rope_geometry::RopePoint;

    bool darwWithLineRenderer = false;
    std::shared_ptr<engine::Material> lineMaterial;
    std::shared_ptr<engine::Sprite> segmentSprite;
    std::string sortLayer = "Gameplay";
    bool drawSegmentSprites = true;
    bool rotateSegSprites = false;
    float spriteRotOffset = 0;
    int simulatonAccuracy = 10;
    int totalSegments = 7;
    float segmentDistance = 0.5f;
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

    Rope() = default;
    Rope(const Rope&) = default;

    void Start() override;
    // The after-frame pass: draw the last step, then simulate the next.
    void LateUpdate() override;

    virtual void PostLateUpdate() {}
    virtual void PreSimulate() {}
    virtual void PostSimulate() {}
    virtual void AttachToObjects();
    virtual void AddedConstraints() {}

    void BuildRope();
    void MakeSegmentSprites();
    // Segment sprite `no`; null (with a log line) outside the list.
    engine::GameObject* GetSegementObject(int no) const;
    // posNow of the last segment; zero for a rope not yet built.
    engine::Vector2 GetEndPoint() const;
    // The current time scale as frame time over real frame time; 0 for a frame of no real time.
    static float TimeScaled();
    void Simulate();
    void ApplyConstraints();
    void DrawRope();

  protected:
    // Where BuildRope lays segment 0: the pointer's adjusted position, else the rope's own.
    engine::Vector2 BuildOrigin() const;
    void RunStartRoutine();
};
