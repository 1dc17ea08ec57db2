/*
 * Moves a panel between the origin and a spot to its left, the caller's hidden flag deciding
 * whether a call does anything.
 */
#include "minigames/frame/panel.h"

#include "engine/object/transform.h"

namespace minigame_panel {

bool Show(engine::Transform& panel, bool& hidden) {
    if (!hidden) return false;
    panel.SetPosition({0, 0, 0});
    hidden = false;
    return true;
}

bool Hide(engine::Transform& panel, bool& hidden) {
    if (hidden) return false;
    engine::Vector3 p = panel.position();
    // A panel at x = 0 goes to -15; the flag check above keeps a second call from taking it to
    // -30.
    panel.SetPosition({p.x - kHideOffset, p.y, p.z});
    hidden = true;
    return true;
}

}  // namespace minigame_panel
