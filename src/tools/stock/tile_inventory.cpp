/*
 * Keeps the level's stock of tools and draws it as a sliding bar of icons. Templates, icons and
 * counts lie in three parallel lists, so one index means the same kind in all of them and they
 * must grow and shrink together. Pickups enter through GetTile and units leave through UseTile; a
 * kind whose count reaches 0 is removed. Each change of selection ends in SelectTile, which gives
 * the template to the placing controller. A negative count means unlimited.
 */
#include "tools/stock/tile_inventory.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/touch_inventory_item.h"
#include "engine/math/mathf.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/pickup_numbers.h"
#include "tools/stock/tile_icon.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Null without a manager or controller; callers test for it, so the stock also works with nothing
// to place it.
BlockPlaceController* Placer(const GameManager* gm) {
    return gm ? gm->tilePlacer.get() : nullptr;
}

}  // namespace

void TileInventory::Awake() {
    gm = GameManager::Instance;
    // Pickups find the stock through this entry.
    if (gm) gm->inventory = this;
}

void TileInventory::OnEnable() {
    InputManager* im = InputManager::Instance.get();
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void TileInventory::Start() {
    Init();
}

// Runs before the first pickup at the latest: a bubble the hero starts inside is collected in
// the first physics step, which comes before the first frame's Start.
void TileInventory::Init() {
    // A second run would empty a stock that an early pickup had already filled.
    if (initialised_) return;
    initialised_ = true;
    tilePrefabs.clear();
    tileIcons.clear();
    tileTotals.clear();
    engine::GameObject* bar = engine::GameObject::Create("Bcon Bar");
    bar->transform().SetParent(&transform(), false);
    bar->transform().SetLocalPosition({0, 0, 0});
    iconBar = bar;
    RefreshSelectedNumber();
}

void TileInventory::Update() {
    if (!gm) gm = GameManager::Instance;
    BlockPlaceController* bpc = Placer(gm.get());
    // While paused or hijacked, the bar stands still and the cycling buttons are ignored.
    if ((gm && gm->pause) || (bpc && bpc->hijacked)) return;
    if (!tilePrefabs.empty()) {
        allowDepadMode = ToolCursor::AllowDpad();
        if (iconBar) {
            engine::Transform& bar = iconBar->transform();
            const Vector3 at = bar.localPosition();
            // The bar moves, not the selection mark: with kind 2 selected the goal is minus two
            // spacings, which brings the icon at plus two spacings to the centre. Unscaled time
            // keeps the glide at normal speed when the game's time is slowed.
            const Vector2 goal{-static_cast<float>(currentTile) * iconSpacing, 0};
            const Vector2 now =
                engine::mathf::SmoothDamp(Vector2{at.x, at.y}, goal, smoothing, 0.1f,
                                          engine::mathf::Infinity, engine::Time::unscaledDeltaTime);
            bar.SetLocalPosition({now.x, now.y, at.z});
        }
        if (const PlayerInputs* in = playerInputs) {
            // The bumpers cycle unless motion control is on outside handheld mode. The D-pad
            // cycles only while it isn't allowed as a pointer control; the other buttons cycle in
            // both cases.
            const bool bumpers = !(gm && gm->motionControlMode) || (gm && gm->handheldMode);
            if ((bumpers && in->RightBumper.WasPressed()) ||
                (!allowDepadMode && in->DpadRight.WasPressed()) || in->YButton.WasPressed() ||
                in->X.WasPressed())
                CycleRight();
            if ((bumpers && in->LeftBumper.WasPressed()) ||
                (!allowDepadMode && in->DpadLeft.WasPressed()) || in->XButton.WasPressed() ||
                in->Z.WasPressed())
                CycleLeft();
        }
    }
    ShowPreviewAfterTouchMode();
}

void TileInventory::ShowPreviewAfterTouchMode() {
    if (NumTilesLeft() <= 0 || !gm) return;
    if (gm->touchMode) {
        // Remembers touch mode, so that the preview is switched once on leaving it and not in
        // every later frame.
        wasTouchMode = true;
    } else if (wasTouchMode) {
        if (BlockPlaceController* bpc = Placer(gm.get())) bpc->HideShowPreview(false);
        wasTouchMode = false;
    }
}

void TileInventory::GetTile(engine::GameObject* tmpl, std::shared_ptr<engine::Sprite> iconSprite,
                            int totalToAdd) {
    if (!tmpl) return;
    Init();
    for (size_t i = 0; i < tilePrefabs.size(); ++i) {
        // Kinds are matched by the template object itself, not by name or icon.
        if (tilePrefabs[i].get() != tmpl) continue;
        int& count = tileTotals[i];
        count += totalToAdd;
        if (count > kMaxCount) count = kMaxCount;
        // Exactly -1 makes the kind unlimited whatever it held: 4 becomes 3 by the sum and then -1
        // here.
        if (totalToAdd == -1) count = -1;
        // A kind that reaches 0 leaves the stock, as it does when its last unit is used: kept
        // at 0 it would place once more and come out unlimited.
        if (count == 0) {
            RemoveKind(static_cast<int>(i));
            // With nothing left to select, the removed kind's preview and tool must go too.
            if (tilePrefabs.empty())
                if (BlockPlaceController* bpc = Placer(gm.get())) bpc->ClearPreview();
            return;
        }
        RefreshSelectedNumber();
        // The selected kind's count is shown by the large number just refreshed, so its small one
        // stays hidden.
        if (static_cast<int>(i) != currentTile) SetIconNumber(static_cast<int>(i), true);
        // The only kind is selected again, which hands its template to the placing controller once
        // more.
        if (tilePrefabs.size() == 1) {
            currentTile = 0;
            SelectTile();
        }
        return;
    }

    // A new kind goes at the end of all three lists; the template is added first, so the icon's
    // place below is counted from the new size: the third kind stands at two spacings.
    tilePrefabs.push_back(tmpl);
    engine::GameObject* icon = nullptr;
    if (tileIcon) {
        icon = engine::Instantiate(*tileIcon);
    } else {
        icon = engine::GameObject::Create();
        icon->AddComponent<engine::SpriteRenderer>()->sortingLayerName = "Hud";
        icon->AddComponent<TileIcon>();
    }
    icon->name = tmpl->name + "_icon";
    icon->transform().SetParent(iconBar ? &iconBar->transform() : &transform(), false);
    icon->transform().SetLocalPosition(
        {iconSpacing * static_cast<float>(tilePrefabs.size() - 1), 0, 0});
    TileIcon* ti = icon->GetComponent<TileIcon>();
    if (ti) {
        ti->SetIcon(iconSprite);
        if (PickupNumbers* n = ti->number.get()) {
            // The tool bar also shows a count of 1, which the default limit of 2 would hide.
            n->hideBelow = 1;
            n->number = totalToAdd;
            n->UpdateNumber();
        }
    }
    tileIcons.push_back(icon);
    tileTotals.push_back(std::min(totalToAdd, kMaxCount));
    // Starts small like the unselected icons; SelectTile enlarges it if it is the first kind.
    ScaleIcon(*icon, 0.7f);
    icon->AddComponent<TouchInventoryItem>()->tileInventory = this;
    engine::GameObject* marker = engine::GameObject::Create("Debug Marker");
    marker->transform().SetParent(&icon->transform(), false);
    marker->transform().SetLocalPosition({0, 0, 0});
    auto* msr = marker->AddComponent<engine::SpriteRenderer>();
    msr->sprite = debugSprite;
    msr->sortingLayerName = "Hud";

    // The first kind selects itself; later ones leave the selection alone.
    if (tilePrefabs.size() == 1) {
        currentTile = 0;
        SelectTile();
    }
}

void TileInventory::UseTile(int tileNo, bool removeInfinite) {
    if (gm && gm->cheats && gm->cheats->infiniteBlocks) return;
    // -1 stands for the selected kind.
    const int index = tileNo == -1 ? currentTile : tileNo;
    if (index < 0 || index >= static_cast<int>(tileTotals.size())) return;
    int& count = tileTotals[static_cast<size_t>(index)];
    count -= 1;
    RefreshSelectedNumber();
    // A last unit goes from 1 to 0 and the kind is removed. An unlimited kind goes from -1 to -2
    // and on downwards, never meeting 0, so it stays unless removeInfinite is set.
    if (count != 0 && !(removeInfinite && count <= 0)) return;
    RemoveKind(index);
}

// The index must be valid in all three lists; both callers check it first. What follows keeps the
// selection and the bar in step with the shortened lists.
void TileInventory::RemoveKind(int index) {
    const auto at = static_cast<size_t>(index);
    if (tileIcons[at]) engine::Destroy(tileIcons[at].get());
    tilePrefabs.erase(tilePrefabs.begin() + index);
    tileIcons.erase(tileIcons.begin() + index);
    tileTotals.erase(tileTotals.begin() + index);
    const int kinds = static_cast<int>(tilePrefabs.size());
    if (kinds == 0) {
        currentTile = 0;
        RefreshSelectedNumber();
        return;
    }
    if (index == currentTile) {
        // After the erase, `index` names the next kind. If there is none, the last kind was
        // removed and the one before it is selected; no later icon has a gap to close.
        if (index < kinds) {
            ShiftIcons();
        } else {
            currentTile = index - 1;
            SelectTile();
        }
        return;
    }
    // Another kind than the selected one went: close its gap and keep the selection.
    CloseIconGap(at);
    // With kind 2 selected and kind 0 removed, the selected icon moves one spacing left and the
    // bar one right, so it stays in place on screen while its index becomes 1.
    if (index < currentTile) {
        --currentTile;
        SlideBar(iconSpacing);
    }
    RefreshSelectedNumber();
}

// Follows the removal of the selected kind when others came after it. At index 0 the next kind
// takes over, and the bar's shift cancels the closed gap, so its icon starts where it stood and
// glides in. Otherwise the kind before it is selected and the two slides cancel out: from index 1
// the bar ends where it was, and Update moves it to the goal for index 0.
void TileInventory::ShiftIcons() {
    SlideBar(iconSpacing);
    CloseIconGap(static_cast<size_t>(currentTile));
    if (currentTile == 0) {
        SelectTile();
    } else {
        currentTile -= 1;
        SelectTile();
        SlideBar(-iconSpacing);
    }
}

void TileInventory::SlideBar(float dx) {
    if (iconBar)
        iconBar->transform().SetLocalPosition(iconBar->transform().localPosition() +
                                              Vector3{dx, 0, 0});
}

// `first` is the index after the erase, so it names the first icon behind the gap.
void TileInventory::CloseIconGap(size_t first) {
    for (size_t i = first; i < tileIcons.size(); ++i)
        if (engine::GameObject* icon = tileIcons[i].get())
            icon->transform().SetLocalPosition(icon->transform().localPosition() -
                                               Vector3{iconSpacing, 0, 0});
}

// 0 when nothing is selected, negative for an unlimited kind.
int TileInventory::NumTilesLeft() const {
    if (currentTile < 0 || currentTile >= static_cast<int>(tileTotals.size())) return 0;
    return tileTotals[static_cast<size_t>(currentTile)];
}

void TileInventory::ClearInventory() {
    for (const engine::Ref<engine::GameObject>& icon : tileIcons) {
        if (!icon) continue;
        // The effect takes its position from the icon, so it is created before the icon is
        // destroyed.
        if (tileVanishEffect)
            engine::Instantiate(*tileVanishEffect, icon->transform().position(),
                                engine::Quaternion::identity(), &transform());
        engine::Destroy(icon.get());
    }
    tilePrefabs.clear();
    tileIcons.clear();
    tileTotals.clear();
    currentTile = 0;
    RefreshSelectedNumber();
    if (BlockPlaceController* bpc = Placer(gm.get())) bpc->ClearPreview();
}

void TileInventory::CycleRight() {
    const int kinds = GetNumTilePrefabs();
    if (kinds == 0) return;
    if (kinds > 1) PlayCycleSound();
    // Wraps around: with three kinds, index 2 goes to 0. A single kind is selected again without a
    // sound.
    SwitchTile(0, currentTile + 1 >= kinds ? 0 : currentTile + 1);
}

void TileInventory::CycleLeft() {
    const int kinds = GetNumTilePrefabs();
    if (kinds == 0) return;
    if (kinds > 1) PlayCycleSound();
    SwitchTile(0, currentTile - 1 < 0 ? kinds - 1 : currentTile - 1);
}

void TileInventory::TouchSelectTile(int tileNo) {
    // Also refuses the -1 that FindTileNum returns for an unknown icon.
    if (tileNo < 0 || tileNo >= GetNumTilePrefabs()) return;
    SwitchTile(0, tileNo);
    HideAndShowTileNumbers();
}

void TileInventory::HideAndShowTileNumbers() {
    for (int i = 0; i < GetNumTilePrefabs(); ++i) {
        if (i == currentTile) continue;
        if (engine::GameObject* icon = tileIcons[static_cast<size_t>(i)].get())
            ScaleIcon(*icon, 0.7f);
        SetIconNumber(i, true);
    }
}

int TileInventory::FindTileNum(const engine::GameObject& icon) const {
    for (size_t i = 0; i < tileIcons.size(); ++i)
        if (tileIcons[i].get() == &icon) return static_cast<int>(i);
    return -1;
}

int TileInventory::GetTotalTilesInInventory() const {
    int total = 0;
    // An unlimited kind adds -1 however low its count has sunk: counts of 3 and -5 total 2.
    for (int count : tileTotals) total += count < 0 ? -1 : count;
    return total;
}

void TileInventory::HideInventory() {
    // Only moves the bar 10 units up; stock and selection stay, and each call moves it further.
    transform().SetPosition(transform().position() + Vector3{0, 10, 0});
}

void TileInventory::RefreshSelectedNumber() {
    if (PickupNumbers* n = selectedTileNumber.get()) {
        n->number = NumTilesLeft();
        n->UpdateNumber();
    }
}

void TileInventory::SelectTile() {
    if (currentTile < 0 || currentTile >= GetNumTilePrefabs()) return;
    if (engine::GameObject* icon = tileIcons[static_cast<size_t>(currentTile)].get()) {
        ScaleIcon(*icon, 1);
        // The small count is hidden because the large number takes its place.
        if (TileIcon* ti = icon->GetComponent<TileIcon>())
            if (ti->number) ti->number->Hide();
    }
    RefreshSelectedNumber();
    if (BlockPlaceController* bpc = Placer(gm.get()))
        bpc->SetPlaceableBlock(tilePrefabs[static_cast<size_t>(currentTile)].get());
}

void TileInventory::SwitchTile(int dir, int selectSpecific) {
    // The old icon is made small again and gets its count back before the index changes. The check
    // covers a selection that no longer names a kind.
    if (currentTile >= 0 && currentTile < GetNumTilePrefabs()) {
        if (engine::GameObject* icon = tileIcons[static_cast<size_t>(currentTile)].get())
            ScaleIcon(*icon, 0.7f);
        SetIconNumber(currentTile, true);
    }
    // -1 means a step by `dir`; otherwise `selectSpecific` is the new index.
    currentTile = selectSpecific == -1 ? currentTile + dir : selectSpecific;
    SelectTile();
}

void TileInventory::SetIconNumber(int index, bool show) {
    engine::GameObject* icon = tileIcons[static_cast<size_t>(index)].get();
    TileIcon* ti = icon ? icon->GetComponent<TileIcon>() : nullptr;
    PickupNumbers* n = ti ? ti->number.get() : nullptr;
    if (!n) return;
    // The value is stored even when the number is hidden, ready for the next update.
    n->number = tileTotals[static_cast<size_t>(index)];
    if (show)
        n->UpdateNumber();
    else
        n->Hide();
}

void TileInventory::ScaleIcon(engine::GameObject& icon, float scale) {
    icon.transform().SetLocalScale({scale, scale, 1});
    TileIcon* ti = icon.GetComponent<TileIcon>();
    // The inverse scale keeps the digit's size constant: 0.7 times 1/0.7 is 1. A number on the
    // icon object itself is left out, as this would overwrite the icon's scale.
    if (ti && ti->number && &ti->number->gameObject() != &icon)
        ti->number->transform().SetLocalScale({1 / scale, 1 / scale, 1});
}

void TileInventory::PlayCycleSound() {
    if (cycleSelected && gm && gm->am) gm->am->Play(cycleSelected, 1, 0, 0, 1, false, -1, false);
}
