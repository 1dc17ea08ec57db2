/*
 * Turns, moves and draws one card. Each unpaused Update either carries on a travel or, when the
 * card lies still and no clip plays, checks for a press. A press on a face-down card turns it and
 * then reports it to CardGameManager. GoTo and CancelMove set the sort boost that LateUpdate adds
 * to the drawing orders of face and back.
 */
#include "minigames/cards/card.h"

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/cards/card_game_manager.h"

void Card::Start() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    cursor = GameCursor::Instance;
    cgm = CardGameManager::Instance;
    gm = GameManager::Instance;
    anim = GetComponent<engine::Animator>();
    sr = GetComponent<engine::SpriteRenderer>();
    boxCollider = GetComponent<engine::BoxCollider2D>();
    CacheBounds();
    // Comes last because it needs the animator and renderer fetched above; the card is laid face
    // down without a sound.
    FlipToBack(true);
}

// The box is read once and its size reused; PointerTargetHas supplies the current centre. Without
// a collider the flag stays false, so a later call tries again.
void Card::CacheBounds() {
    if (boundsTaken_) return;
    if (const engine::BoxCollider2D* box = boxCollider.get()) {
        cardBounds = box->bounds();
        boundsTaken_ = true;
    }
}

void Card::Update() {
    const GameManager* g = gm.get();
    if (g && g->pause) return;
    const engine::Animator* a = anim.get();
    // The animator's state replaces the value set by the flip methods, which covers the time until
    // this line runs.
    flipping = a && a->IsPlaying();
    if (moving) {
        const engine::Vector3 p = transform().position();
        const float dt = engine::Time::deltaTime;
        engine::Vector3 next(engine::mathf::SmoothDamp(p.x, destination.x, velocity.x, moveSpeed, dt),
                             engine::mathf::SmoothDamp(p.y, destination.y, velocity.y, moveSpeed, dt),
                             p.z);
        // An eased travel slows down near its end, so within kArrive the card is put exactly on
        // the destination and loses its drawing boost.
        if (engine::Vector2::Distance({next.x, next.y}, destination) < kArrive) {
            next = {destination.x, destination.y, p.z};
            moving = false;
            sort = 0;
        }
        transform().SetPosition(next);
        // A travelling card takes no press, not even in the frame in which it arrives.
        return;
    }
    const CardGameManager* manager = cgm.get();
    if (!flipping && manager && manager->playtime) CheckClick();
}

// The face stays 90 above its own back. At rest they draw at 100 and 10; with a sort of 124 they
// draw at 224 and 134.
void Card::LateUpdate() {
    if (engine::SpriteRenderer* f = faceSr.get()) f->sortingOrder = sort + 100;
    if (engine::SpriteRenderer* back = sr.get()) back->sortingOrder = sort + 10;
}

bool Card::WasPressed() const {
    InputManager* input = im.get();
    return (input && input->IsTouch(TouchPhase::Began, false)) ||
           (playerInputs && (playerInputs->Click.WasPressed() ||
                             playerInputs->RightTrigger.WasPressed() ||
                             playerInputs->AButton.WasPressed()));
}

// The press is tested first, so the pointer position and bounds are worked out only in frames that
// have one. MultiTouchPosition is called before adjustedPos is read.
void Card::CheckClick() {
    if (!WasPressed()) return;
    engine::Log::Info("click occured");
    GameCursor* c = cursor.get();
    if (!c) return;
    c->MultiTouchPosition();
    CacheBounds();
    if (!PointerTargetHas(c->adjustedPos) || faceUp) return;
    FlipToFront();
    // FlipToFront has already set faceUp, so the manager sees the card as turned, and a further
    // press on it is refused.
    if (CardGameManager* manager = cgm.get()) manager->CardFlipped(*this);
}

void Card::FlipToFront() {
    faceUp = true;
    if (engine::SpriteRenderer* back = sr.get()) back->flipX = true;
    // Set at once, so PointerTargetReady refuses the card before the next Update has looked at the
    // animator.
    flipping = true;
    if (engine::Animator* a = anim.get()) a->Play(flipToFront);
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(flipSound, 1, 0, 0, 1, false, flopSoundSlot, false);
}

void Card::FlipToBack(bool noSound) {
    faceUp = false;
    if (engine::SpriteRenderer* back = sr.get()) back->flipX = false;
    flipping = true;
    if (engine::Animator* a = anim.get()) a->Play(flipToBack);
    if (noSound) return;
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(flipSound, 1, 0, 0, 1, false, flopSoundSlot, false);
}

// Replaces any earlier face child. The sprite is taken from face at this moment, so a new face
// needs another call. The renderer starts disabled and stays so until ShowFace.
void Card::MakeFaceObj() {
    if (engine::GameObject* old = faceObj.get()) engine::Destroy(old);
    engine::GameObject* f = engine::GameObject::Create("Face");
    f->transform().SetParent(&transform(), false);
    f->transform().SetLocalPosition({0, 0, 0});
    auto* renderer = f->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = face;
    renderer->sortingLayerName = "Gameplay";
    renderer->sortingOrder = 100;
    renderer->SetEnabled(false);
    faceObj = f;
    faceSr = renderer;
}

// A negative xScale mirrors the face.
void Card::ShowFace(float xScale) {
    if (engine::SpriteRenderer* f = faceSr.get()) f->SetEnabled(true);
    if (engine::GameObject* f = faceObj.get()) f->transform().SetLocalScale({xScale, 1, 1});
}

void Card::HideFace() {
    if (engine::SpriteRenderer* f = faceSr.get()) f->SetEnabled(false);
}

void Card::GoTo(float x, float y, float speed) {
    destination = {x, y};
    moveSpeed = speed;
    moving = true;
    // Boosts grow by 10 per second, so a later move draws higher: time 12.34 gives 124. The added
    // 1 keeps the boost above the resting 0 even at time 0, and moves begun within the same tenth
    // of a second share a value.
    sort = static_cast<int>(engine::Time::time * 10) + 1;
}

// The card stays where it is; only the travel and its drawing boost end.
void Card::CancelMove() {
    moving = false;
    sort = 0;
}

std::string Card::FaceName() const { return face ? face->name() : std::string(); }

bool Card::PointerTargetReady() const {
    const CardGameManager* manager = cgm.get();
    return manager && manager->playtime && !faceUp && !moving && !flipping &&
           gameObject().activeInHierarchy();
}

engine::Vector2 Card::PointerTargetPoint() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

// Works on a copy of the cached box, centred on the card's present position plus the collider
// offset, so the test follows a card that has moved since the box was read.
bool Card::PointerTargetHas(engine::Vector2 pointer) const {
    engine::Bounds b = cardBounds;
    const engine::Vector3 p = transform().position();
    const engine::Vector2 offset = boxCollider ? boxCollider->offset() : engine::Vector2{};
    b.center = {p.x + offset.x, p.y + offset.y, p.z};
    return b.Contains2D(pointer);
}
