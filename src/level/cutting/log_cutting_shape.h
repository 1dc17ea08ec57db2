#pragma once
// The four-cornered shape between two saw cuts. The saw makes one per first cut and gives it
// the cut's ends as corners A and B; a second cut over the same stretch of x gives it C and D
// and marks it cut. In its next frame the shape shrinks a little (so logs that only touch its
// edge stay), removes every log inside it and drops its corner markers; the shape object stays.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "tools/cutting/cut_targets.h"

namespace engine {
class Collider2D;
class GameObject;
class PolygonCollider2D;
}  // namespace engine

class LogCuttingShape : public CutShapeLink {
  public:
    bool cut = false;
    engine::Ref<engine::GameObject> cutPointA, cutPointB, cutPointC, cutPointD;
    engine::Ref<engine::PolygonCollider2D> col;

    void Awake() override;
    void Update() override;

    void UpdateCutPoint(const std::string& ptName, engine::GameObject* cutPtObj) override;
    void SetCut() override { cut = true; }

  private:
    std::vector<engine::Collider2D*> found_;
};

// The path's points moved `by` units each towards their average.
std::vector<engine::Vector2> ShrinkTowardsAverage(std::vector<engine::Vector2> points, float by);
