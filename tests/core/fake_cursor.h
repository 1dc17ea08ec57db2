#pragma once
// Stands in for the pointer cursor in tests: the position is set by the test, the hand and the
// touch steps are recorded.
#include <string>

#include "core/cursor/cursor_pointer.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

class FakeCursor : public engine::Component, public CursorPointer {
  public:
    engine::Vector2 position{1000, 1000};
    std::string hand = "normal";
    int touchSteps = 0;
    bool followTouch = false;  // the touch step puts the cursor on the first unclaimed finger

    void Awake() override { CursorPointer::SetCurrent(this); }
    engine::Vector2 AdjustedPos() const override { return position; }
    void MultiTouchPosition() override {
        ++touchSteps;
        MultiTouchManager* tm = MultiTouchManager::Instance.get();
        if (!followTouch || !tm) return;
        if (const TouchRecord* t = tm->ChoosePrimeFinger()) {
            engine::Vector3 p = touch_input::WorldPoint(t->position);
            position = {p.x, p.y};
        }
    }
    void SetCursorHand(const std::string& type) override { hand = type; }
};
