#pragma once
// A wooden log cell (tagged "Wood") that the saw's cutting shapes remove. The logs of a mass
// join into one drawn shape with sloped tops and undersides: each finds its eight neighbours
// before its first frame and picks its piece (and, for a slope, a ramp collider) from them. A
// cut log tells its four orthogonal neighbours, which pick again two frames later, when it is
// gone, and leaves a snip effect.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "level/cutting/cut_tiles.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class CutableLog : public engine::Component {
  public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    bool updateVines = false;
    engine::Ref<CutableLog> above, below, left, right;
    engine::Ref<CutableLog> aboveRight, aboveLeft, belowRight, belowLeft;
    engine::Ref<engine::GameObject> snipParticle;
    SpriteRef surrounded;
    SpriteRef aboveAngledPeak, aboveAngledMiddle, aboveAngledStart;
    SpriteRef belowAngledPeak, belowAngledMiddle, belowAngledStart;
    SpriteRef LeftSide, RightSide, TopLeftCorner, TopMiddle, TopRightCorner, BottomMiddle,
        BottomLeftCorner, BottomRightCorner;
    engine::Ref<engine::PolygonCollider2D> col;
    engine::Ref<engine::SpriteRenderer> sr;
    int flagForUpdate = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FlagForUpdate() { flagForUpdate = 2; }
    void GetNeighbors();
    void SelectLog();
    void MakeChanges();
    void UpdateCollider();
    // The neighbour codes O and D.
    int OrthogonalCode() const;
    int DiagonalCode() const;

  private:
    SpriteRef SpriteFor(LogPiece piece) const;
    bool chosen_ = false;  // the first choice waits until every log has found its neighbours
};

// The collider path of a log showing an angled top (+1), an angled underside (-1) or neither
// (0), mirrored or not: top-left, bottom-left, bottom-right, top-right.
std::vector<engine::Vector2> LogColliderPath(int angled, bool mirrored);
