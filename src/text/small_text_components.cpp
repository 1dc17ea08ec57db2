/*
 * Two one-time adjustments made in Start: one copies render sorting from the parent object, the
 * other destroys its own object depending on the game's language.
 */
#include "text/small_text_components.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/render_component.h"

void SpriteText::Start() {
    auto* own = GetComponent<engine::RenderComponent>();
    engine::Transform* parent = transform().parent();
    auto* theirs = parent ? parent->gameObject().GetComponent<engine::RenderComponent>() : nullptr;
    // A root object, or a missing renderer on either side, leaves the sorting as it was.
    if (!own || !theirs) return;
    own->sortingLayerName = theirs->sortingLayerName;
    own->sortingOrder = theirs->sortingOrder;
}

void OnlyShowOnEnglish::Start() {
    GameManager* gm = GameManager::Instance.get();
    // Without a game manager the object stays.
    if (gm && gm->language != "English") engine::Destroy(&gameObject());
}
