/*
 * Runs one cat as a chain of separate state checks, so a single frame can pass through several
 * states from top to bottom. Update re-checks the target, steps the state and moves, derives the
 * facing and pins the carried treasure to the cat; LateUpdate then animates, sorts and tests the
 * tap against the new position. `treasure` may be a mere target: possession needs `hasGem` here
 * and `carriedBy` on the treasure, and the two are set together.
 */
#include "minigames/treasure/treasure_cat.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/treasure/coin_game_manager.h"
#include "minigames/treasure/pirate_treasure.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kBorder = 4.2f;
// Lies beyond kBorder, so a running cat crosses the border and escapes before it reaches its goal,
// where Move would leave it standing.
constexpr float kFleeX = 4.5f;
constexpr float kGrabReach = 0.33f;
constexpr float kGrabTime = 0.5f;
constexpr float kHitTime = 0.25f;
}  // namespace

void TreasureCat::Refs() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (!anim) anim = GetComponent<engine::Animator>();
}

void TreasureCat::Start() {
    Refs();
    boxCollider = GetComponent<engine::BoxCollider2D>();
    treasureList = MinigameTreasureList::Instance;
    coinGameManager = CoinGameManager::Instance;
    cursor = GameCursor::Instance;
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    gm = GameManager::Instance;
    // Only the size of these bounds lasts: CheckClick moves the centre to the cat before each
    // test.
    if (engine::BoxCollider2D* box = boxCollider.get()) catBounds = box->bounds();
    // A cat handed its treasure before Start begins by crossing the field instead of searching.
    if (treasure) state = "crossScreen";
}

bool TreasureCat::Paused() const {
    const GameManager* g = gm.get();
    return g && g->pause;
}

bool TreasureCat::PastBorder() const { return std::fabs(transform().position().x) > kBorder; }

// Aiming at a treasure is not enough: it must name this cat as its carrier.
bool TreasureCat::CarriedByMe() const {
    const PirateTreasure* t = treasure.get();
    return t && t->carriedBy.get() == this;
}

void TreasureCat::Update() {
    if (Paused()) return;
    // A treasure destroyed under the cat (the round was abandoned): it lets go and runs off.
    if (hasGem && PirateTreasure::Gone(treasure.get())) {
        hasGem = false;
        treasure.reset();
        stopped = false;
        state = "flee";
        const Vector3 p = transform().position();
        // Heads for the nearer side at its present height: from x = -1 the goal is -4.5, from x =
        // 0 or more it is 4.5.
        destinaiton = {p.x < 0 ? -kFleeX : kFleeX, p.y};
    }
    ChooseTreasure();
    States();
    GetFacing();
    if (hasGem) PositionGem();
}

void TreasureCat::LateUpdate() {
    Animate();
    ZSort();
    if (!Paused()) CheckClick();
}

// Keeps the present target while it exists and no other cat carries it; otherwise takes what the
// list offers, which replaces a target lost to a rival since the last frame.
void TreasureCat::ChooseTreasure() {
    PirateTreasure* t = treasure.get();
    if (t && t->carriedBy && t->carriedBy.get() != this) {
        treasure.reset();
        t = nullptr;
    }
    if (PirateTreasure::Gone(t)) {
        treasure.reset();
        if (MinigameTreasureList* list = treasureList.get()) treasure = list->GetAvailibleTreasure();
    }
}

// Adds to `speed`, so each caller sets a base speed first; without that the bonus would pile up
// every frame. With 5 live treasures the thresholds 2 and 4 are passed, and a base of 2 becomes
// 2.24. Above 10 the bonus stays at 0.6.
void TreasureCat::MoreGemsMeansFaster() {
    const MinigameTreasureList* list = treasureList.get();
    const int n = list ? list->Count() : 0;
    for (int threshold : {2, 4, 6, 8, 10})
        if (n > threshold) speed += 0.12f;
}

void TreasureCat::States() {
    const float dt = engine::Time::deltaTime;
    const Vector3 p = transform().position();
    // Waits for the peek clip to end; with no animator the cat goes on at once. Peek raised the
    // sprite's layer, so it is put back here.
    if (state == "peek") {
        engine::Animator* a = anim.get();
        if (!a || !a->IsPlaying()) {
            if (sr) sr->sortingLayerName = "Gameplay";
            state = "findTreasure";
        }
    }
    if (state == "enterNoGem") state = "findTreasure";
    if (state == "findTreasure") {
        ChooseTreasure();
        state = "getTreasure";
        if (!treasure) {
            // With nothing to fetch, the cat crosses to the far side: from x = 3 it heads for
            // -4.5.
            destinaiton.x = p.x > 0 ? -kFleeX : kFleeX;
            // A cat already running sideways keeps its direction instead of turning back.
            if (moveDir.x != 0) destinaiton.x = kFleeX * (moveDir.x > 0 ? 1.f : -1.f);
            state = "crossScreenNoCoin";
        }
    }
    if (state == "getTreasure") {
        PirateTreasure* t = treasure.get();
        if (!t) {
            // Another cat took it since the cat chose it, and nothing else lies about.
            state = "findTreasure";
        } else {
            stopped = false;
            speed = normalSpeed;
            MoreGemsMeansFaster();
            destinaiton = t->realPos;
            const float dx = t->realPos.x - p.x, dy = t->realPos.y - p.y;
            if (std::sqrt(dx * dx + dy * dy) <= kGrabReach) GrabGem();
            // Unless the grab has just succeeded, the search starts over next frame, so the target
            // and its position stay current while the cat runs.
            if (!CarriedByMe()) state = "findTreasure";
        }
    }
    // GrabGem stopped the cat and zeroed the timer, so it stands for half a second before it runs.
    if (state == "grabGem") {
        speed = fleeSpeed;
        MoreGemsMeansFaster();
        timer += dt;
        if (timer > kGrabTime) {
            stopped = false;
            state = "flee";
            destinaiton = {p.x < 0 ? -kFleeX : kFleeX, p.y};
        }
    }
    // The stun lasts a quarter of a second. The flee state sets no speed of its own, so the speed
    // chosen here holds for the whole run: 4 plus the bonus, against 3 after a grab.
    if (state == "hit") {
        speed = hitFleeSpeed;
        MoreGemsMeansFaster();
        timer += dt;
        if (timer > kHitTime) {
            stopped = false;
            state = "flee";
            destinaiton = {p.x < 0 ? -kFleeX : kFleeX, p.y};
        }
    }
    if (state == "flee" && PastBorder()) Escape();
    if (state == "crossScreenNoCoin") {
        speed = normalSpeed;
        // Still on the lookout: a treasure that comes free during the crossing turns the cat back
        // into a hunter on the next frame.
        ChooseTreasure();
        if (treasure) state = "getTreasure";
        if (PastBorder()) Escape();
    }
    if (state == "crossScreen") {
        speed = fleeSpeed;
        MoreGemsMeansFaster();
        if (PastBorder()) Escape();
    }
    const CoinGameManager* m = coinGameManager.get();
    // At the end of the round each cat lets go. Empty-handed cats already stunned or fleeing are
    // left out, because a new hit every frame would keep zeroing their timer and they would never
    // leave.
    if (m && m->gameEnd && (hasGem || (state != "hit" && state != "flee"))) DropTreasure();
    Move();
}

void TreasureCat::Move() {
    // `moveDir` is kept while stopped, so the facing and the sprite's mirroring survive a pause in
    // the run.
    if (stopped) return;
    const Vector3 p = transform().position();
    const float dx = destinaiton.x - p.x, dy = destinaiton.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // On its destination there is no direction to run in: it stays put.
    if (!(len > 1e-5f)) return;
    moveDir = {dx / len, dy / len};
    const CoinGameManager* m = coinGameManager.get();
    const float step = speed * engine::Time::deltaTime * (m ? m->gameSpeed : 1);
    transform().SetPosition({p.x + moveDir.x * step, p.y + moveDir.y * step, p.z});
}

// Reduces the direction to its stronger axis with length 1: (0.6, -0.8) gives (0, -1). A tie
// counts as sideways, and no movement gives (0, 0).
void TreasureCat::GetFacing() {
    Vector2 f = moveDir;
    if (std::fabs(f.x) >= std::fabs(f.y))
        f.y = 0;
    else
        f.x = 0;
    const float len = std::fabs(f.x) + std::fabs(f.y);
    facing = len > 0 ? Vector2{f.x / len, f.y / len} : Vector2{0, 0};
}

// Holds the treasure beside a cat running sideways and at its middle when it runs up or down. With
// no facing yet, the treasure stays where it is.
void TreasureCat::PositionGem() {
    PirateTreasure* t = treasure.get();
    if (!t) return;
    const Vector3 p = transform().position();
    if (facing.x != 0) {
        t->zHeight = 0.2f;
        t->transform().SetPosition({p.x + 0.3f * (facing.x > 0 ? 1.f : -1.f), p.y + 0.19f, 0});
    } else if (facing.y != 0) {
        t->zHeight = 0.15f;
        t->transform().SetPosition({p.x, p.y - 0.01f, 0});
    }
}

void TreasureCat::GrabGem() {
    if (GameManager* g = gm.get(); g && g->am && pickupSound)
        g->am->Play(pickupSound, 1.1f, 0.1f, 0, 1.6f, false, -1, false);
    // `carriedBy` is what makes rival cats give up this target, and the zeroed timer starts the
    // half-second hold.
    hasGem = true;
    if (PirateTreasure* t = treasure.get()) t->carriedBy = this;
    timer = 0;
    state = "grabGem";
    StopMoving();
}

void TreasureCat::CarryTreasure(PirateTreasure* t) {
    treasure = t;
    hasGem = true;
    if (t) t->carriedBy = this;
    state = "crossScreen";
    const float x = transform().position().x;
    // Aims for the opposite side at a random height: from x = 4 the goal is x = -4.2, with y
    // between -3 and 2.5.
    destinaiton = {-kBorder * (x > 0 ? 1.f : (x < 0 ? -1.f : 0.f)), engine::Random::Range(-3.f, 2.5f)};
}

// Destroys a treasure only if it is carried; one merely aimed at stays on the field. The cat's own
// object remains, with its sprite and this component switched off.
void TreasureCat::Escape() {
    if (hasGem)
        if (PirateTreasure* t = treasure.get()) engine::Destroy(&t->gameObject());
    hasGem = false;
    treasure.reset();
    if (sr) sr->SetEnabled(false);
    SetEnabled(false);
}

// Serves both a tap and the end of the round, and ends in the stun even when the cat carries
// nothing. The treasure is told before the reference to it is cleared.
void TreasureCat::DropTreasure() {
    if (hasGem) {
        hasGem = false;
        if (PirateTreasure* t = treasure.get()) t->DropTreasure();
    }
    treasure.reset();
    Hit();
}

void TreasureCat::Hit() {
    // A cat tapped while peeking is still on the raised layer.
    if (sr) sr->sortingLayerName = "Gameplay";
    stopped = true;
    timer = 0;
    state = "hit";
}

void TreasureCat::StopMoving() {
    // Freezes the clip on its current frame; Animate sets the speed back to 1 once the cat moves
    // again or is hit.
    if (anim) anim->speed = 0;
    stopped = true;
}

void TreasureCat::Peek() {
    stopped = true;
    state = "peek";
    // Fetches the components itself, so it does not depend on Start having run.
    Refs();
    if (anim && peekSide) anim->Play(peekSide);
    const Vector3 p = transform().position();
    transform().SetPosition({3.625f * (p.x > 0 ? 1.f : -1.f), p.y, 0});
    if (sr) {
        sr->sortingLayerName = "Modal";
        sr->flipX = p.x > 0;
    }
}

void TreasureCat::PlayIfNotPlaying(const Clip& clip) {
    if (anim && clip) anim->PlayUnlessPlaying(clip);
}

void TreasureCat::Animate() {
    // The running clips must not replace the peek clip, since States waits for it to end.
    if (state == "peek") return;
    engine::Animator* a = anim.get();
    if (state == "hit") {
        // A hit cat is stopped too, but its clip must play, even if a grab has just frozen the
        // animator.
        if (a) a->speed = 1;
        PlayIfNotPlaying(hit);
    } else {
        if (a && !stopped) a->speed = 1;
        if (facing.x != 0)
            PlayIfNotPlaying(hasGem ? runSideCarry : runSide);
        else if (facing.y != 0)
            PlayIfNotPlaying(hasGem ? runDownCarry : runDown);
    }
    if (engine::SpriteRenderer* r = sr.get()) {
        if (moveDir.x < 0) r->flipX = true;
        if (moveDir.x > 0) r->flipX = false;
    }
}

void TreasureCat::ZSort() {
    engine::SpriteRenderer* r = sr.get();
    engine::Camera* cam = engine::Camera::main();
    if (!r || !cam) return;
    // The lower on the screen, the further in front: a cat at y = 100 gets -100 and covers one at
    // y = 300 with -300.
    r->sortingOrder = -static_cast<int>(cam->WorldToScreenPoint(transform().position()).y);
}

void TreasureCat::CheckClick() {
    CoinGameManager* m = coinGameManager.get();
    if (!m || !m->clickOccured) return;
    const Vector3 p = transform().position();
    Vector2 offset;
    if (engine::BoxCollider2D* box = boxCollider.get()) offset = box->offset();
    catBounds.center = {p.x + offset.x, p.y + offset.y, catBounds.center.z};
    GameCursor* c = cursor.get();
    if (!c) return;
    c->MultiTouchPosition();
    const Vector2 at = c->adjustedPos;
    if (!catBounds.Contains2D(at)) return;
    // Tapping a cat that is still stunned earns nothing, though it restarts the stun. This test
    // has to come before DropTreasure, which sets the state to "hit".
    if (state != "hit") {
        m->score += score;
        if (engine::GameObject* sp = scoreParticle.get())
            engine::Instantiate(*sp, Vector3{p.x, p.y + 0.33f, 0},
                                engine::Quaternion::Euler({-90, 0, 0}));
    }
    DropTreasure();
    if (engine::GameObject* hp = hitParticle.get()) engine::Instantiate(*hp, Vector3{at.x, at.y, 0});
    if (GameManager* g = gm.get(); g && g->am && hitSound)
        g->am->Play(hitSound, 1, 0, 0, 1, false, -1, false);
}
