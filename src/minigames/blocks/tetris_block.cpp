/*
 * Takes a block from being held to being removed. Place enters it in the play area at `loc` and, a
 * moment later, looks for runs of matching blocks through it. Runs are handed to the shared
 * breaker; BreakBlock shakes a block for a while, and Break scores it, frees its cell and destroys
 * it. A bomb skips the matching and, once placed, counts down to an explosion that breaks its
 * neighbours directly. `broken_` keeps a block that is asked to break more than once from being
 * scored twice.
 */
#include "minigames/blocks/tetris_block.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/blocks/tetris_block_breaker.h"
#include "minigames/blocks/tetris_play_area.h"

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

void MakeEffect(const engine::Ref<engine::GameObject>& tmpl, engine::Vector3 at,
                engine::Quaternion rot = engine::Quaternion::identity()) {
    if (engine::GameObject* t = tmpl.get()) engine::Instantiate(*t, at, rot);
}

}  // namespace

// Fills in just the references that are still empty, so it can be called again later to pick up a
// manager that did not exist earlier.
void TetrisBlock::FetchReferences() {
    if (!playArea) playArea = TetrisPlayArea::Instance;
    if (!breaker) breaker = TetrisBlockBreaker::Instance;
    if (!gm) gm = GameManager::Instance;
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
}

void TetrisBlock::Awake() {
    FetchReferences();
    MakeBlockArt();
}

void TetrisBlock::Start() {
    FetchReferences();
    if (placeNow) {
        // Place uses `loc`, which is otherwise set in LateUpdate, so it has to be filled in here
        // first.
        loc = Flat(transform().position());
        Place();
    }
}

void TetrisBlock::MakeBlockArt() {
    engine::SpriteRenderer* r = sr.get();
    if (r && blockType >= 0 && static_cast<size_t>(blockType) < blockArt.size())
        r->sprite = blockArt[static_cast<size_t>(blockType)];
    // A bomb is never wild as well; the bomb wins.
    if (bomb) wild = false;
    const std::shared_ptr<engine::AnimationClip>& clip =
        bomb ? bombAnimation : (wild ? wildBlockAnimation : nullptr);
    engine::Animator* a = anim.get();
    // An animator is looked up or added only when there is a clip to play, so plain blocks do
    // without one.
    if (!a && clip) {
        a = GetComponent<engine::Animator>();
        if (!a) a = gameObject().AddComponent<engine::Animator>();
        anim = a;
    }
    if (!a) return;
    if (clip)
        a->Play(clip);
    else
        a->Stop();
}

void TetrisBlock::Held() {
    if (engine::SpriteRenderer* r = sr.get()) r->sortingOrder = 10;
}

void TetrisBlock::ValidPlacement() {
    if (engine::SpriteRenderer* r = sr.get()) r->color = engine::Color::white();
}

void TetrisBlock::InvalidPlacement(engine::Color invalidColor) {
    if (engine::SpriteRenderer* r = sr.get()) r->color = invalidColor;
}

// The block is in the grid before the routine starts, so neighbours can match against it while it
// is still settling.
void TetrisBlock::Place() {
    FetchReferences();
    if (engine::SpriteRenderer* r = sr.get()) r->sortingOrder = 0;
    if (TetrisPlayArea* area = playArea.get()) area->AddAt(loc, this);
    StartRoutine(PlaceRoutine());
}

// Enlarges the block for 0.05 s, waits as long again and then looks for matches. `placed` comes
// last, and a bomb's countdown waits for it.
engine::Routine TetrisBlock::PlaceRoutine() {
    transform().SetLocalScale({1.2f, 1.2f, 1});
    co_await engine::WaitForSecondsRealtime(0.05f);
    transform().SetLocalScale({1, 1, 1});
    co_await engine::WaitForSecondsRealtime(0.05f);
    GetLinkedBlocks(true);
    placed = true;
}

void TetrisBlock::Update() {
    // Cleared every frame, so that a later search can visit this block again.
    linksChecked = false;
    if (breaking) {
        if (TetrisPlayArea* area = playArea.get()) {
            // The shake is measured from the snapped cell, not from the current position, so the
            // block does not wander as the offset changes sign.
            const engine::Vector2 c = area->GetPlayareaSnappedPos(loc);
            transform().SetPosition({c.x + breakShake / 32.0f, c.y, transform().position().z});
        }
        breakShake = -breakShake;
    }
    if (bomb && placed && !exploding && !broken_) {
        bombTimer -= engine::Time::deltaTime;
        if (!bombParticleCreated) BombExplodeParticle();
        if (bombTimer < 0) BombExplode();
    }
}

void TetrisBlock::LateUpdate() {
    // Blocks of a turning piece stay upright; their place is read once the turn has settled.
    if (std::fabs(transform().eulerAngles().z) > 0.01f &&
        std::fabs(transform().eulerAngles().z - 360) > 0.01f) {
        transform().SetRotation(engine::Quaternion::identity());
        return;
    }
    loc = Flat(transform().position());
}

// Collects the matching blocks next to this one in all four directions and breaks each line of
// three or more. Neighbours run the same search, so a line that this block joins farther along is
// found too. Placement forces the check even if a neighbour's search has already been here this
// frame.
void TetrisBlock::GetLinkedBlocks(bool forceCheck) {
    if (bomb) return;
    if (linksChecked && !forceCheck) return;
    TetrisPlayArea* area = playArea.get();
    if (!area) return;
    // Has to be set before the scans: two matching neighbours would otherwise call each other
    // without end.
    linksChecked = true;
    const engine::Vector2 c = area->GetPlace(Flat(transform().position()));
    xLinked.clear();
    yLinked.clear();
    // Neighbours are compared with this block and not with one another, so a wild block can join
    // two different types on either side of it.
    const auto matches = [&](TetrisBlock* n) {
        return n && (n->blockType == blockType || n->wild || wild);
    };
    // Walks from the cell next to c in (dx, dy) until a gap or a block that does not match.
    bool downStoppedOpen = false;
    // Returns true when the line ends at a gap or the edge of the area, and false when a block
    // that does not match stops it.
    const auto scan = [&](int dx, int dy, std::vector<engine::Ref<TetrisBlock>>& into) {
        int x = static_cast<int>(c.x) + dx, y = static_cast<int>(c.y) + dy;
        for (;; x += dx, y += dy) {
            if (x < 0 || y < 0 || x >= area->width || y >= area->height) return true;
            TetrisBlock* n = area->GetBlockAt(static_cast<float>(x), static_cast<float>(y));
            if (!n) return true;
            if (!matches(n)) return false;
            into.emplace_back(n);
            n->GetLinkedBlocks(false);
        }
    };
    scan(-1, 0, xLinked);
    scan(1, 0, xLinked);
    scan(0, 1, yLinked);
    downStoppedOpen = scan(0, -1, yLinked);
    if (downStoppedOpen && wild) return;
    // The lists leave out this block, so two entries make three in a line: one match on the left
    // and one on the right are enough for a row.
    const bool column = yLinked.size() >= 2, row = xLinked.size() >= 2;
    if (column) BeakBlocks(yLinked);
    if (row) BeakBlocks(xLinked);
    // Added once, even when a row and a column cross here.
    if (column || row) BeakBlocks({engine::Ref<TetrisBlock>(this)});
}

void TetrisBlock::BeakBlocks(const std::vector<engine::Ref<TetrisBlock>>& blocksToBreak) {
    FetchReferences();
    TetrisBlockBreaker* b = breaker.get();
    if (!b) return;
    for (const auto& block : blocksToBreak)
        if (TetrisBlock* t = block.get()) b->BreakBlock(t);
}

void TetrisBlock::BreakBlock(float addWaitTime) {
    if (broken_) return;
    breaking = true;
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(shakeBlockSound, 1, 0, 0, 1, false, breakSoundSlot, false);
    // Several requests can leave several of these waiting; the first to finish calls Break, which
    // stops the others.
    StartRoutine(BreakRoutine(addWaitTime + 0.25f));
}

engine::Routine TetrisBlock::BreakRoutine(float wait) {
    co_await engine::WaitForSecondsRealtime(wait);
    Break();
}

// Removes the block at once, without the shake. The flag is set before anything else happens, so
// repeated calls end at the check above it.
void TetrisBlock::Break() {
    if (broken_ || gameObject().destroyRequested()) return;
    broken_ = true;
    StopAllRoutines();
    const engine::Vector3 p = transform().position();
    const engine::Vector3 at{p.x, p.y + 0.1f, p.z};
    // A type without a particle of its own shows none, but the block still scores and is removed.
    if (wild)
        MakeEffect(wildParticle, at);
    else if (blockType >= 0 && static_cast<size_t>(blockType) < blockParticle.size())
        MakeEffect(blockParticle[static_cast<size_t>(blockType)], at);
    MakeEffect(pointsParticle, at, engine::Quaternion::Euler(-90, 0, 0));
    if (TetrisBlockBreaker* b = breaker.get()) b->AddToScore(50);
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(breakBlockSound, 1, 0, 0, 1, false, breakSoundSlot, false);
    if (TetrisPlayArea* area = playArea.get()) {
        const engine::Vector2 c = area->GetPlace(loc);
        // The cell is emptied only if it still holds this block, so another block that has taken
        // the place is left alone.
        if (area->GetBlockAt(c.x, c.y) == this) area->RemoveAt(loc);
    }
    engine::Destroy(&gameObject());
}

void TetrisBlock::BombExplodeParticle() {
    bombParticleCreated = true;
    MakeEffect(bombExplodeParticle, transform().position());
}

void TetrisBlock::BombExplode() {
    // Stops Update from counting down and exploding again.
    exploding = true;
    GameManager* g = gm.get();
    if (g && g->cam)
        if (CameraShake* shake = g->cam->shake.get())
            shake->SinShakeCamera({5, 0}, 0.53f, 0.7f, true, true, false);
    if (g && g->am) g->am->Play(bombExplodeSound, 1.2f, 0, 0, 1, false, -1, false);
    if (TetrisPlayArea* area = playArea.get()) {
        const engine::Vector2 c = area->GetPlace(loc);
        // The eight cells around the bomb: for a bomb at (3, 2), x from 2 to 4 and y from 1 to 3.
        // They are broken at once whatever their type, and a bomb among them breaks without
        // exploding in turn.
        static constexpr int kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                              {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
        for (const auto& d : kAround)
            if (TetrisBlock* n = area->GetBlockAt(c.x + d[0], c.y + d[1]); n && n != this)
                n->Break();
    }
    Break();
}
