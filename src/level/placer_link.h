#pragma once
// The level's placing controller as level objects use it: a hovered button pauses the selected
// tool and hides its preview. The entries are filled in where the placing controller is
// registered, and tests put stand-ins there; empty entries mean the level has no placing
// controller.
#include <functional>

namespace engine {
class Component;
}

struct PlacerLink {
    // The placing controller of the current level (the BlockPlaceController beside LevelData),
    // or null.
    static inline std::function<engine::Component*()> current;
    // Its selected tool (`cursorObject`), or null.
    static inline std::function<engine::Component*(engine::Component& placer)> cursorObject;
    // BlockPlaceController.HideShowPreview(hide).
    static inline std::function<void(engine::Component& placer, bool hide)> hideShowPreview;

    static engine::Component* Current() { return current ? current() : nullptr; }
    static engine::Component* CursorObject(engine::Component& placer) {
        return cursorObject ? cursorObject(placer) : nullptr;
    }
    static void HideShowPreview(engine::Component& placer, bool hide) {
        if (hideShowPreview) hideShowPreview(placer, hide);
    }
    static void Reset() {
        current = nullptr;
        cursorObject = nullptr;
        hideShowPreview = nullptr;
    }
};
