/*
 * Holds the registered cursor as a component reference and casts it on request.
 */
#include "core/cursor/cursor_pointer.h"

#include "engine/object/component.h"

CursorPointer* CursorPointer::Current() {
    // The cast goes sideways from Component to CursorPointer, and gives null for a component that
    // does not implement it.
    return dynamic_cast<CursorPointer*>(current_.get());
}

void CursorPointer::SetCurrent(engine::Component* cursor) {
    current_ = cursor;
}
