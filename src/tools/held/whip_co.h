#pragma once
// The whip tool: a press on a whip hook under the cursor makes a whip between the hero and the
// hook; the hero swings from it while the press is held and is flung off when it ends. One unit
// of stock goes per whip, on release.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class Transform;
}

class ToolWhip;

class WhipCO : public CursorObject {
  public:
    engine::Ref<engine::GameObject> WhipObj;  // the whip template
    engine::Ref<engine::GameObject> target;   // the hook under the cursor
    engine::Ref<engine::Component> whip;      // the whip held now (a ToolWhip)

    WhipCO() = default;
    WhipCO(const WhipCO&) = default;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void End() override;

    bool AttachPoint();
    void ReleaseWhip();
    void UseTile();

  private:
    ToolWhip* HeldWhip() const;
};
