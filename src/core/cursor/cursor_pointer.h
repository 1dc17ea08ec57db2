#pragma once
// What sprite buttons and the save-slot screen need of the pointer cursor: its sprite position
// (adjustedPos), its touch step (MultiTouchPosition) and its hand image. GameCursor implements
// this and registers its live instance; tests register a stand-in.
#include <string>

#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace engine {
class Component;
}

class CursorPointer {
  public:
    virtual ~CursorPointer() = default;

    virtual engine::Vector2 AdjustedPos() const = 0;
    virtual void MultiTouchPosition() = 0;
    virtual void SetCursorHand(const std::string& type) = 0;

    // The registered cursor while its component lives, else null.
    static CursorPointer* Current();
    // `cursor` must also derive from CursorPointer; null unregisters. A component registers
    // itself when it becomes the cursor (GameCursor.Instance).
    static void SetCurrent(engine::Component* cursor);

  private:
    static inline engine::Ref<engine::Component> current_;
};
