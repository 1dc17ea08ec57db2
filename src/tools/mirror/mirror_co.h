#pragma once
// The mirror tool: one click places a linked pair of mirrors, 1.5 units left and right of the
// cursor's grid point. The template's own box tests the left mirror's spot and a second box,
// added to the preview, the right one's.
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class BoxCollider2D;
}

class MirrorCO : public CursorObject {
  public:
    engine::Ref<engine::GameObject> mirrorPrefab;
    engine::Ref<engine::BoxCollider2D> miorrorBCollider;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    bool CanBePlaced();
    void FindCollisionsB();
};
