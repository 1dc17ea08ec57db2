#pragma once
// The walkable-rope tool: a press fixes one end of a rope where the cursor is, the other end
// follows the cursor while the press is held, and the hero can walk on it; letting go releases
// the rope (it goes slack and vanishes) and draws one unit of stock.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

class ToolRope;

class WalkableRopeCO : public CursorObject {
  public:
    engine::Ref<engine::GameObject> WalkableRope;  // the rope template
    engine::Ref<engine::Component> rope;           // the rope held now (a ToolRope)

    WalkableRopeCO() = default;
    WalkableRopeCO(const WalkableRopeCO&) = default;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void End() override;

    void ReleaseRope();
    void UseTile();
    engine::Component* GetCurrentRope() const { return rope.get(); }

  private:
    ToolRope* HeldRope() const;
    bool Pressed() const;
    bool Released() const;
    bool Held() const;
};
