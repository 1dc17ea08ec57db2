/*
 * Measures an entry's labels, then creates a bar and two caps of matching width as children of the
 * entry and switches their renderers on and off. Measuring has to come before making, because the
 * sprites are placed from length. A rebuild replaces the old sprites and leaves the new ones
 * hidden until the next Show.
 */
#include "frontend/menus/menu_selection.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "text/game_text.h"

namespace {

// Units per pixel: 32 pixels make one unit.
constexpr float kPixel = 0.03125f;

// Letters, not bytes: a UTF-8 continuation byte starts no letter.
float Letters(const std::string& text) {
    float n = 0;
    // "é" is the bytes C3 A9; A9 masked with C0 gives 80 and is skipped, so the letter counts
    // once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float Width(const GameText* label) {
    return label ? static_cast<float>(label->letterWidth) * Letters(label->text) : 0.0f;
}

}  // namespace

void MenuSelection::Update() {
    if (debugRebuild) ReBuildSelection();
}

void MenuSelection::BuildSelection() {
    if (built) return;
    GetLength();
    MakeSelection();
    Hide();
    built = true;
}

void MenuSelection::ReBuildSelection() {
    GetLength();
    MakeSelection();
    Hide();
    built = true;
    debugRebuild = false;
}

void MenuSelection::GetLength() {
    // A manual length is taken as it is, without the minLength floor.
    if (manualLength != 0) {
        length = manualLength;
        return;
    }
    GameText* title = nullptr;
    GameText* value = nullptr;
    for (engine::Transform* child : transform().children()) {
        // On a rebuild the old bar and caps are still children here; without this test one of them
        // could replace the value label with null.
        if (IsPart(child)) continue;
        auto* label = child->gameObject().GetComponent<GameText>();
        if (!title) {
            title = label;
            continue;
        }
        value = label;
    }
    // With 8-pixel letters, "Music" and "On" give 40 + 16 = 56 pixels; a missing label adds 0.
    length = Width(title) + Width(value);
    if (length < minLength) length = minLength;
}

void MenuSelection::MakeSelection() {
    for (engine::Ref<engine::SpriteRenderer>* part : {&bar, &capLeft, &capRight}) {
        if (*part) engine::Destroy(&(*part)->gameObject());
        part->reset();
    }
    // Half the length moves the left cap onto xOffset: for 56 pixels, 28 * 0.03125 = 0.875 units,
    // which cancels the cap's own -0.875.
    const float shift = leftAligned ? length / 2 * kPixel + xOffset : 0.0f;
    auto make = [&](const char* name, const std::shared_ptr<engine::Sprite>& sprite, float x,
                    float scaleX, bool flip) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&transform(), false);
        go->transform().SetLocalPosition({x + shift, 0, 0});
        go->transform().SetLocalScale({scaleX, 1, 1});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        sr->flipX = flip;
        sr->sortingLayerName = "Popup";
        sr->sortingOrder = -2;
        return sr;
    };
    // The x scale is the length in pixels, so the bar sprite has to be one pixel wide to reach
    // both caps.
    bar = make("Selection Bar", selectionBar, 0, length, false);
    capLeft = make("Selection Cap Left", selectionCap, -length / 2 * kPixel, 1, false);
    capRight = make("Selection Cap Right", selectionCap, length / 2 * kPixel, 1, true);
}

bool MenuSelection::IsPart(const engine::Transform* child) const {
    for (const engine::SpriteRenderer* part : {bar.get(), capLeft.get(), capRight.get()})
        if (part && &part->transform() == child) return true;
    return false;
}

void MenuSelection::SetShown(bool shown) {
    // Parts not built yet are skipped, so an entry may be deselected before its first build.
    for (engine::SpriteRenderer* part : {bar.get(), capLeft.get(), capRight.get()})
        if (part) part->SetEnabled(shown);
}

void MenuSelection::Show() {
    SetShown(true);
}

void MenuSelection::Hide() {
    SetShown(false);
}

engine::Vector2 MenuSelection::GetLeftEnd() const {
    return capLeft ? engine::Vector2(capLeft->transform().position()) : engine::Vector2{};
}
