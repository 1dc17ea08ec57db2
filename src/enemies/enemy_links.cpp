#include "enemies/enemy_links.h"

#include "engine/object/game_object.h"
#include "player/session/field_access.h"

namespace enemy_links {

void SetBreakable(engine::GameObject& go, bool breakable) {
    // The breakable part belongs to the tools; it is reached by its registered name so that
    // enemies don't depend on the tools being built.
    if (engine::Component* b = go.GetComponent("BreakableObject"))
        field_access::Set(*b, "breakable", breakable);
}

}  // namespace enemy_links
