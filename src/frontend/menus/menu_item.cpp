/*
 * Polls the pointer and the buttons once a frame and turns them into selection, clicks and
 * back-outs. Start looks up the collider and the highlight that the later frames use. Update holds
 * still during scene transitions and otherwise runs NormalSelect, which calls the virtual Select,
 * DeSelect and ClickItem. The highlight is built at the end of the first frame that gets that far,
 * not in Start.
 */
#include "frontend/menus/menu_item.h"

#include "core/cursor/cursor_pointer.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_selection.h"
#include "text/localized_text_database.h"

namespace {
constexpr float kLanguageScreenHold = 1.33f;
constexpr float kHoverVolume = 0.55f;
}  // namespace

void MenuItem::OnEnable() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    gm = GameManager::Instance;
}

void MenuItem::Start() {
    gm = GameManager::Instance;
    GetText();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    selection = GetComponent<MenuSelection>();
    DeSelect();
}

void MenuItem::GetText() {
    if (textDatabase && !key.empty()) _localizedText = textDatabase->GetText(key);
}

void MenuItem::Update() {
    lanSelctTimer += engine::Time::unscaledDeltaTime;
    GameManager* g = gm.get();
    // On a language screen the entry lifts the transition block itself once 1.33 s have passed;
    // clearing its own flag keeps it from lifting a later transition.
    if (g && g->levelTransitioning && lanSelctTimer > kLanguageScreenHold &&
        languageSelectScreen) {
        g->levelTransitioning = false;
        languageSelectScreen = false;
    }
    if (g && g->levelTransitioning) return;
    NormalSelect();
    if (!selectionTextBuilt) {
        if (selection) selection->BuildSelection();
        selectionTextBuilt = true;
        // BuildSelection leaves the bar hidden, so selected is cleared to match; an entry under
        // the pointer is selected again on the next frame and then shows the bar.
        DeSelect();
    }
}

bool MenuItem::HitTest() const {
    CursorPointer* c = CursorPointer::Current();
    if (!c || !boxCollider2D) return false;
    return boxCollider2D->bounds().Contains2D(c->AdjustedPos());
}

bool MenuItem::ActivatedThisFrame() const {
    InputManager* in = im.get();
    const PlayerInputs* p = playerInputs;
    if (!onRelease)
        return (in && in->IsTouch(TouchPhase::Began, false)) ||
               (p && (p->Click.WasPressed() || p->RightTrigger.WasPressed() ||
                      p->AButton.WasPressed()));
    return (in && in->IsTouch(TouchPhase::Ended, false)) ||
           (p && (p->Click.WasReleased() || p->RightTrigger.WasReleased() ||
                  p->AButton.WasReleased()));
}

bool MenuItem::BackedOutThisFrame() const {
    const PlayerInputs* p = playerInputs;
    if (!p) return false;
    return onRelease ? backPressSeen_ && p->BButton.WasReleased() : p->BButton.WasPressed();
}

void MenuItem::PlayClick() {
    menu_input::Play(click, 1);
}

void MenuItem::NormalSelect() {
    if (CursorPointer* c = CursorPointer::Current()) c->MultiTouchPosition();
    const bool inside = HitTest();
    // Selecting and activating take separate frames: a press counts only if the entry was already
    // selected when the frame began.
    if (selected) {
        if (!inside) {
            DeSelect();
        } else if (ActivatedThisFrame()) {
            PlayClick();
            ClickItem();
        }
    } else if (inside) {
        Select();
    }
    // A press in the entry's first frame may be the one that opened its menu.
    if (takingInput_ && playerInputs && playerInputs->BButton.WasPressed()) backPressSeen_ = true;
    takingInput_ = true;
    // The pointer need not be over the entry. The cooldown starts at 0.15 s and has to fall below
    // 0, which takes about ten frames at 60 per second.
    if (backOutButton && backoutCooldown < 0 && BackedOutThisFrame()) {
        PlayClick();
        ClickItem();
    }
    backoutCooldown -= engine::Time::unscaledDeltaTime;
}

void MenuItem::Select() {
    selected = true;
    if (selection) selection->Show();
    menu_input::Play(hover, kHoverVolume);
}

void MenuItem::DeSelect() {
    selected = false;
    if (selection) selection->Hide();
}
