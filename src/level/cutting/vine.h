#pragma once
// A vine cell, one grid cell of a vine that joins its neighbours into one drawn shape. It finds
// its four neighbours when it starts and picks its piece from them; the scissors cut it by
// disabling it and destroying its object, upon which its neighbours pick their pieces again at
// once and it leaves a snip effect. Destroyed while enabled (the scene ends), it does nothing.
#include <memory>

#include "engine/object/object.h"
#include "level/cutting/cut_tiles.h"
#include "tools/cutting/cut_targets.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class Vine : public VineLink {
  public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    engine::Ref<Vine> above, below, left, right;
    engine::Ref<engine::GameObject> snipParticle;
    SpriteRef surrounded_A, surrounded_B, surrounded_C, surrounded_D;
    SpriteRef LeftOpen, TopOpen, BottomOpen, RightOpen, RightTopConnected, RightBottomConnected,
        TopBottomConnected, LeftRightConnected, LeftTopConnected, LeftBottomConnected,
        BottomConnected, TopConnected, RightConnected, LeftConnected, noConnected;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::BoxCollider2D> col;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void GetNeighbors();
    void SelectVine();
    // O of the neighbour code.
    int NeighbourCode() const;

  private:
    SpriteRef SpriteFor(VinePiece piece) const;
};
