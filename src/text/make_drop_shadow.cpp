/*
 * Makes a shadow by cloning the text's own object at small offsets and recolouring the clones.
 * Start picks the offsets; LateUpdate lets waitTic frames pass, then calls MakeShadow when a
 * remake is asked for or the text differs from currentText. MakeShadow replaces the old clones
 * through Copy.
 */
#include "text/make_drop_shadow.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/text_mesh.h"

void MakeDropShadow::Start() {
    if (!father) {
        SetEnabled(false);
        return;
    }
    shadowLoc = surrounded ? surround : drops;
    text = GetComponent<engine::TextMesh>();
    remakeShadow = true;
}

void MakeDropShadow::LateUpdate() {
    if (waitTic > 0) {
        --waitTic;
        return;
    }
    engine::TextMesh* mesh = text.get();
    if (remakeShadow || (mesh && mesh->text != currentText)) {
        MakeShadow();
        remakeShadow = false;
    }
}

void MakeDropShadow::Copy(engine::Vector2 offsetPx, engine::Color colour, int order) {
    const engine::Vector3 p = transform().position();
    // 32 pixels make one unit, so an offset of 1 moves the clone by 0.03125.
    engine::GameObject* copy =
        engine::Instantiate(gameObject(), {p.x + offsetPx.x / 32.0f, p.y + offsetPx.y / 32.0f, 0});
    // The clone carries this component too; left on, it could make shadows of its own.
    if (auto* own = copy->GetComponent<MakeDropShadow>()) {
        own->SetEnabled(false);
        engine::Destroy(own);
    }
    if (auto* mesh = copy->GetComponent<engine::TextMesh>()) {
        mesh->color = colour;
        mesh->sortingOrder = order;
    }
    copy->transform().SetParent(transform().parent(), true);
    shadow.emplace_back(copy);
}

void MakeDropShadow::MakeShadow() {
    // Cleared before cloning, since Start turns off a component whose father is false.
    father = false;
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    t.SetPosition({p.x, p.y, 0});
    for (auto it = shadow.rbegin(); it != shadow.rend(); ++it)
        if (*it) engine::Destroy(it->get());
    shadow.clear();
    engine::TextMesh* mesh = text.get();
    currentText = mesh ? mesh->text : std::string();
    if (mesh) mesh->color = fontColor;
    for (engine::Vector2 offset : shadowLoc) Copy(offset, shadowColor, -2);
    if (upperOffset) Copy({-1, 0}, otherColor, -1);
    if (extraDrop) Copy({1, 0}, otherColor2, -1);
    p = t.position();
    // The text ends at z -0.1, apart from the clones placed at z 0.
    t.SetPosition({p.x, p.y, -0.1f});
}
