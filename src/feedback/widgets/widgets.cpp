/*
 * Runs the sprite-button questions and the cursor helpers of the questionnaires. A choice puts
 * itself into its parent's list in Awake, and the question sorts that list in Start; a press then
 * goes from the choice's Update through MultipleChoice::Select back to the choice, whose `yes`
 * flag is what Selected and Newsletter read. FeedbackCursor copies the hand's place and sprite
 * every frame. MouseOverGrab turns the pointer's position and the press state into hover and grab
 * flags and changes the hand along with them.
 */
#include "feedback/widgets/widgets.h"

#include <algorithm>

#include "core/cursor/cursor_hands.h"
#include "core/cursor/cursor_pointer.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

// Empty references must go first, since the comparison reads `num` through both. Equal numbers
// keep the order in which the choices registered.
void MultipleChoice::Start() {
    std::erase_if(choices, [](const auto& c) { return !c; });
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
        return SortByScore(a->num, b->num) < 0;
    });
}

// In a single-choice question the ticked choices are cleared before the new one is ticked, so at
// most one stays on. With `multiselct` set the others are left alone.
void MultipleChoice::Select(MultipleChoiceSelection* select) {
    if (!multiselct)
        for (auto& c : choices)
            if (c && c->yes) c->DeSelect();
    if (select) select->Select();
}

// With labels A, B and C and the first and third choices ticked, the result is "AC". Labels are
// paired by position, so call this after Start has sorted the choices.
std::string MultipleChoice::Selected(const std::vector<std::string>& labels) const {
    std::string out;
    for (size_t i = 0; i < choices.size() && i < labels.size(); ++i)
        if (choices[i] && choices[i]->yes) out += labels[i];
    return out;
}

void MultipleChoiceSelection::Awake() {
    useColliderBounds = true;
    engine::Transform* parent = transform().parent();
    if (parent) mc = parent->gameObject().GetComponent<MultipleChoice>();
    if (mc) mc->choices.push_back(engine::Ref<MultipleChoiceSelection>(this));
}

void MultipleChoiceSelection::Update() {
    Button::Update();
    if (!justPressed) return;
    // A ticked choice in a single-choice question ignores a press, so an answer can be changed but
    // not withdrawn by pressing it again.
    if (!yes) {
        if (mc)
            mc->Select(this);
        else
            Select();
    } else if (mc && mc->multiselct) {
        DeSelect();
    }
}

void MultipleChoiceSelection::Select() {
    yes = true;
    if (sr && selected) sr->sprite = selected;
}

void MultipleChoiceSelection::DeSelect() {
    yes = false;
    if (sr && unselected) sr->sprite = unselected;
}

void Newsletter::Start() {
    // `hidden` starts out true, so when the choice is already ticked the first Update calls Show.
    if (!(choice && choice->yes)) Hide();
}

void Newsletter::Update() {
    const bool ticked = choice && choice->yes;
    if (ticked && hidden) Show();
    if (!ticked && !hidden) Hide();
}

void Newsletter::Show() {
    transform().SetLocalPosition({0, 0, 0});
    hidden = false;
}

void Newsletter::Hide() {
    transform().SetLocalPosition({10, 0, 0});
    hidden = true;
}

void FeedbackCursor::Start() {
    if (GameManager* gm = GameManager::Instance.get()) cursor = gm->cursor;
    if (!cursor) cursor = GameCursor::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
    if (cursor && cursor->hands) csr = cursor->hands->GetComponent<engine::SpriteRenderer>();
}

void FeedbackCursor::Update() {
    if (!cursor || !cursor->hands) return;
    const engine::Vector3 hand = cursor->hands->transform().position();
    const engine::Vector3 own = transform().position();
    // The hand gives x and y only; keeping the object's own z holds the copy at its depth.
    transform().SetPosition({hand.x, hand.y, own.z});
    if (sr && csr) sr->sprite = csr->sprite;
}

void MouseOverGrab::OnEnable() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void MouseOverGrab::Start() {
    if (GameManager* gm = GameManager::Instance.get()) cursor = gm->cursor;
    if (!cursor) cursor = GameCursor::Instance;
    if (useColliderBounds) {
        if (auto* box = GetComponent<engine::BoxCollider2D>()) {
            areaBounds = box->bounds();
            boundsOffset = box->offset();
        }
    } else if (auto* r = GetComponent<engine::SpriteRenderer>(); r && r->sprite) {
        areaBounds = r->sprite->bounds();
    }
    areaBounds.center = transform().position();
}

void MouseOverGrab::Update() {
    const engine::Vector3 p = transform().position();
    // Recentred each frame because the widget may move; the offset is added since the collider's
    // centre need not be the transform's position.
    areaBounds.center = {p.x + boundsOffset.x, p.y + boundsOffset.y, 0};
    CursorPointer* c = CursorPointer::Current();
    inBounds = c && areaBounds.Contains2D(c->AdjustedPos());
    // `mouseDown` still holds the previous frame's state here, because GrabAndRelease runs last. A
    // pointer that arrives with the button already down therefore doesn't count as hovering until
    // the button is let go.
    if (inBounds && !over && !mouseDown) MouseOver();
    // While held, the widget keeps `over` even if the pointer outruns its area; MouseOut waits for
    // the release.
    if (!inBounds && over && !held) MouseOut();
    GrabAndRelease();
}

void MouseOverGrab::MouseOver() {
    if (CursorPointer* c = CursorPointer::Current()) c->SetCursorHand("openHand");
    over = true;
}

void MouseOverGrab::MouseOut() {
    if (CursorPointer* c = CursorPointer::Current()) c->SetCursorHand("normal");
    over = false;
    held = false;
}

void MouseOverGrab::Grab() {
    if (CursorPointer* c = CursorPointer::Current()) c->SetCursorHand("grabHand");
    held = true;
}

void MouseOverGrab::Release() {
    if (CursorPointer* c = CursorPointer::Current()) c->SetCursorHand("openHand");
    held = false;
}

void MouseOverGrab::GrabAndRelease() {
    PlayerInputs* in = playerInputs;
    const bool began = (im && im->IsTouch(TouchPhase::Began, false)) ||
                       (in && (in->Click.WasPressed() || in->RightTrigger.WasPressed() ||
                               in->AButton.WasPressed()));
    const bool holding = (im && im->IsTouch(TouchPhase::Stationary, false)) ||
                         (im && im->IsTouch(TouchPhase::Moved, false)) ||
                         (in && (in->Click.IsPressed() || in->RightTrigger.IsPressed() ||
                                 in->AButton.IsPressed()));
    // A grab needs a press that begins while `over` is set; holding alone doesn't start one.
    if (over && !held && began) Grab();
    if (held && !holding) Release();
    mouseDown = holding;
}
