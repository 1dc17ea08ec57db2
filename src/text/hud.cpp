/*
 * Moves the HUD root between its shown place and 7 units above it, and places single parts so that
 * they can be seen while the hide-HUD setting keeps the root up. Each method that shows one part
 * also sets that part's flag, which Show reads to put the part back. One HUD is reachable through
 * `Instance`; a duplicate destroys itself in Awake.
 */
#include "text/hud.h"

#include "core/manager/game_manager.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

using engine::Vector3;

namespace {
constexpr float kHiddenOffset = 7;
const Vector3 kShown{0, 0, 0};
const Vector3 kHidden{0, kHiddenOffset, 0};
const Vector3 kBarPlace{0, 2.25f, 10};
const Vector3 kBubblePlace{3.0625f, 3.25f, 10};
const Vector3 kTouchPlace{0, 0, 10};

void Place(engine::GameObject* part, Vector3 local) {
    if (part) part->transform().SetLocalPosition(local);
}
}  // namespace

void HUD::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    gm = GameManager::Instance;
    if (HideHudSetting()) Hide();
}

void HUD::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the HUD that stays.
    if (Instance.get() == this) Instance.reset();
}

bool HUD::HideHudSetting() const {
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    return g && g->hideHud;
}

void HUD::Hide() {
    transform().SetLocalPosition(kHidden);
}

void HUD::Show() {
    // With the setting on the root stays where it is, but the flagged parts below still return to
    // their normal local places.
    if (!HideHudSetting()) transform().SetLocalPosition(kShown);
    if (timeBarOnly) Place(timeBar.get(), kBarPlace);
    if (inventoryOnly) Place(inventory.get(), kBarPlace);
    if (bubbleOnly) Place(bubbleIcon.get(), kBubblePlace);
    timeBarOnly = inventoryOnly = bubbleOnly = false;
    if (touchOnly) Place(touchStuff.get(), kTouchPlace);
}

void HUD::ShowOnlyBar() {
    // Cancels the raised root: with the setting on, local y is 2.25 - 7 = -4.75, which the root's
    // +7 brings back to 2.25.
    Place(timeBar.get(), kBarPlace - (HideHudSetting() ? kHidden : kShown));
    timeBarOnly = true;
}

void HUD::ShowOnlyInventory() {
    Place(inventory.get(), kBarPlace - (HideHudSetting() ? kHidden : kShown));
    inventoryOnly = true;
}

void HUD::ShowBubbleWithArrow() {
    // Without this check a repeated call would spawn another arrow.
    if (bubbleOnly) return;
    Place(bubbleIcon.get(), kBubblePlace);
    if (engine::GameObject* icon = bubbleIcon.get(); icon && bubbleArrow)
        engine::Instantiate(*bubbleArrow, icon->transform().position(), {},
                            icon->transform().parent());
    bubbleOnly = true;
}

void HUD::ShowTouchOnly(bool noMenuButton) {
    Place(touchStuff.get(), kTouchPlace - (HideHudSetting() ? kHidden : kShown));
    if (noMenuButton && touchMenuButton) {
        engine::Transform& t = touchMenuButton->transform();
        t.SetLocalPosition(t.localPosition() + kHidden);
    }
    touchOnly = true;
}
