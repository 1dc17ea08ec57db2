/*
 * Keeps a row of icons whose place in tileIcons doubles as the tool's index in the level's stock,
 * so kinds must be added and removed in the same order on both sides. A new touch on an icon
 * selects that index in the stock and moves the highlight behind the icon. Adding or removing an
 * icon lays the row out again from the stock's own kind count and current kind, so the stock
 * should change before the strip does. Start fetches the stock and builds the highlight the other
 * methods work with.
 */
#include "tools/stock/touch_inventory.h"

#include <algorithm>

#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "tools/stock/pickup_numbers.h"
#include "tools/stock/tile_icon.h"
#include "tools/stock/tile_inventory.h"

namespace {
constexpr int kMaxShown = 9;
}

// A second strip destroys its whole object and returns early, so the first one stays the shared
// instance and is the one kept across scene loads.
void TouchInventory::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void TouchInventory::OnDestroy() {
    // A duplicate being destroyed is not the instance, so it must not clear the reference to the
    // survivor.
    if (Instance.get() == this) Instance.reset();
}

void TouchInventory::Start() {
    gm = GameManager::Instance;
    touchManager = MultiTouchManager::Instance;
    if (GameManager* g = gm.get()) inventory = g->inventory;
    CreateSelected();
}

void TouchInventory::Update() {
    if (touch_input::touchCount() == 0) return;
    for (size_t i = 0; i < tileIcons.size(); ++i) {
        engine::GameObject* icon = tileIcons[i].get();
        if (!icon) continue;
        // One bounds box serves all icons; it is moved onto each icon in turn before the touches
        // are tested against it.
        buttonBounds.center = icon->transform().position();
        for (int t = 0; t < touch_input::touchCount(); ++t) {
            TouchRecord touch = touch_input::GetTouch(t);
            // Only the frame in which a finger goes down counts, so a held or dragged finger does
            // not select again.
            if (touch.phase != TouchPhase::Began ||
                !buttonBounds.Contains2D(touch_input::WorldPoint(touch.position)))
                continue;
            if (TileInventory* stock = inventory.get()) stock->TouchSelectTile(static_cast<int>(i));
            SelectTile(static_cast<int>(i));
            if (MultiTouchManager* m = touchManager.get()) m->SetTouchUsed(touch.fingerId);
            // Leaves the touch loop only. If two fingers land on two icons in one frame, both are
            // handled and the later icon ends up selected.
            break;
        }
    }
}

void TouchInventory::CreateSelected() {
    if (!selectedTileBack) return;
    selected = engine::Instantiate(*selectedTileBack, transform().position(),
                                   engine::Quaternion::identity(), &transform());
    HideSelected();
}

void TouchInventory::HideSelected() {
    // The highlight stays active and is parked five units below the strip's origin.
    if (engine::GameObject* s = selected.get()) s->transform().SetLocalPosition({0, -5, 0});
}

void TouchInventory::SelectTile(int tileNo) {
    if (tileIcons.empty()) {
        HideSelected();
        return;
    }
    engine::GameObject* s = selected.get();
    if (tileNo < 0 || tileNo >= static_cast<int>(tileIcons.size()) || !s) return;
    // Copying the local position works because icon and highlight are both children of this strip.
    if (engine::GameObject* icon = tileIcons[static_cast<size_t>(tileNo)].get())
        s->transform().SetLocalPosition(icon->transform().localPosition());
}

void TouchInventory::CreateTile(std::shared_ptr<engine::Sprite> iconSprite, int totalToAdd) {
    engine::GameObject* icon = tileIcon ? engine::Instantiate(*tileIcon, &transform())
                                        : engine::GameObject::Create();
    if (!tileIcon) icon->transform().SetParent(&transform(), false);
    icon->name = "t_icon";
    if (TileIcon* ti = icon->GetComponent<TileIcon>()) {
        ti->SetIcon(std::move(iconSprite));
        if (PickupNumbers* n = ti->number.get()) n->hideBelow = 1;
    }
    // Caps the shown count, so 12 reads 9, while a negative total passes through unchanged.
    SetTileNumber(*icon, std::min(totalToAdd, kMaxShown));
    tileIcons.push_back(icon);
    RepositionIcons();
    if (tileIcons.size() == 1) {
        if (TileInventory* stock = inventory.get()) stock->TouchSelectTile(0);
        SelectTile(0);
    }
}

void TouchInventory::SetTileNumber(engine::GameObject& icon, int tileTotal) {
    TileIcon* ti = icon.GetComponent<TileIcon>();
    PickupNumbers* n = ti ? ti->number.get() : nullptr;
    if (!n) return;
    n->number = tileTotal;
    n->UpdateNumber();
}

void TouchInventory::RepositionIcons() {
    TileInventory* stock = inventory.get();
    const float n = static_cast<float>(stock ? stock->GetNumTilePrefabs() : 0);
    const float s = iconSpacing;
    // Centres the row on the strip: with 3 kinds and a spacing of 1 the icons sit at -1, 0 and 1.
    for (size_t i = 0; i < tileIcons.size(); ++i)
        if (engine::GameObject* icon = tileIcons[i].get())
            icon->transform().SetLocalPosition({-(s * (n - 1)) / 2 + s * static_cast<float>(i), 0, 0});
    SelectTile(stock ? stock->GetCurrentTile() : 0);
}

void TouchInventory::TileNumberChange(int tileNo, int tileTotal) {
    if (tileNo < 0 || tileNo >= static_cast<int>(tileIcons.size())) return;
    if (engine::GameObject* icon = tileIcons[static_cast<size_t>(tileNo)].get())
        SetTileNumber(*icon, tileTotal);
}

void TouchInventory::RemoveTile(int tileNo) {
    if (tileNo < 0 || tileNo >= static_cast<int>(tileIcons.size())) return;
    if (engine::GameObject* icon = tileIcons[static_cast<size_t>(tileNo)].get())
        engine::Destroy(icon);
    // Later icons move down one index: after removing 1, the former 2 answers to 1.
    tileIcons.erase(tileIcons.begin() + tileNo);
    RepositionIcons();
}

void TouchInventory::ClearInentory() {
    for (size_t i = tileIcons.size(); i-- > 0;)
        if (engine::GameObject* icon = tileIcons[i].get()) engine::Destroy(icon);
    tileIcons.clear();
}
