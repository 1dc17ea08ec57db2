#pragma once
// The saw: a press on the side of a wooden trunk sets a cut point, dragging across finds the
// trunk's far side (level, or slanted 45 degrees when the pointer is well above or below), and
// the release makes the cut. A cut that spans the same stretch of x as an earlier one closes a
// four-cornered cutting shape with it, which removes the logs inside. Each completed cut uses
// one unit of stock.
#include <map>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"
#include "engine/physics/raycast_hit_2d.h"
#include "tools/cutting/cut_targets.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class GameObject;
struct RaycastHit2D;
}  // namespace engine

class SawCO : public CursorObject {
  public:
    using CutKey = std::pair<float, float>;  // (smaller x, larger x) of a cut's end points

    engine::LayerMask woodLayer;
    engine::Ref<engine::GameObject> cutEndPoint;
    engine::Ref<engine::GameObject> currentCutA, currentCutB;
    engine::Ref<CutShapeLink> currentCut;
    engine::Vector2 cutPointA, cutPointB;
    bool mouseDown = false;
    std::map<CutKey, engine::Ref<CutShapeLink>> cutDictionary;

    void SubSetup() override;
    void CursorObjectUpdate() override;

    bool CanBePlaced();
    void ReleaseLocation();

  private:
    // The nearest hit tagged "Wood" on the wood layers along the ray.
    engine::RaycastHit2D WoodHit(engine::Vector2 origin, engine::Vector2 dir, float length) const;
    void StartCut();
    void FinishCut();
    bool FinishPressed() const;

    int startFrame_ = -1;
    // The preview's rays run every frame; their hits are kept for the storage.
    mutable engine::Scratch<std::vector<engine::RaycastHit2D>> hits_;
};
