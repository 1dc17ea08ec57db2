/*
 * Runs one marble: each unpaused frame it first handles the pointer, then falls and bounces. A
 * press on the marble takes its piece out and destroys the marble, unless the player already
 * carries a piece; then the two pieces change places and the marble stays. The library's
 * activeGroup decides between these two paths, and the over flag remembers whether the pointer was
 * inside on the last check.
 */
#include "minigames/blocks/tetris_marble.h"

#include <cmath>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/time/time.h"
#include "minigames/blocks/block_library.h"
#include "minigames/blocks/tetris_block_group.h"

// The longer side decides: a 1x1 shape gets 0.75, a 2x3 shape 0.5 and a 1x4 shape 0.35.
float TetrisMarble::BubbleScale(int shapeWidth, int shapeHeight) {
    if (shapeWidth == 1 && shapeHeight == 1) return 0.75f;
    if (shapeWidth > 3 || shapeHeight > 3) return 0.35f;
    return 0.5f;
}

// Fills just the references that are still unset, so any assigned earlier are kept. The input
// manager has to come before playerInputs, which is read from it.
void TetrisMarble::FetchReferences() {
    if (!gm) gm = GameManager::Instance;
    if (!cursor) cursor = GameCursor::Instance;
    if (!blockLibrary) blockLibrary = BlockLibrary::Instance;
    if (!im) im = InputManager::Instance;
    if (!playerInputs && im) playerInputs = im->playerInputs.get();
}

void TetrisMarble::Start() {
    FetchReferences();
    velocity = -0.1f;
}

void TetrisMarble::Update() {
    const GameManager* g = gm.get();
    if (g && g->pause) return;
    CheckGrab();
    Movement();
}

// Gravity changes the velocity before the distance is taken from it. The ray starts skinWidth
// inside the marble's leading edge, so its length gains skinWidth and each hit distance loses it
// again. Example: velocity -5 with dt 0.02 becomes -5.6, a step of 0.112.
void TetrisMarble::Movement() {
    const float dt = engine::Time::deltaTime;
    velocity -= gravity * dt;
    const float s = velocity >= 0 ? 1.0f : -1.0f;
    float d = std::fabs(velocity * dt);
    const engine::Vector3 p = transform().position();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Get();
    if (world) {
        static thread_local std::vector<engine::RaycastHit2D> hits;
        hits.clear();
        world->RaycastAll({p.x, p.y + s * (marbleRadius - skinWidth)}, {0, s}, d + skinWidth,
                          collisionMask, hits);
        for (const engine::RaycastHit2D& hit : hits) {
            engine::GameObject* other = hit.gameObject();
            // The ray starts inside this marble, so its own collider has to be passed over.
            if (!other || other == &gameObject()) continue;
            // A slow contact is zeroed before the transfer and the bounce, so a resting marble
            // neither pushes its neighbour nor hops on the speed gravity adds each frame.
            if (std::fabs(velocity) < minVelicity) velocity = 0;
            if (TetrisMarble* m = other->GetComponent<TetrisMarble>();
                m && std::fabs(velocity * transferVelocity) > minVelicity)
                m->AddCollisionVelocity(velocity * transferVelocity);
            const float l = velocity * bounce;
            velocity = -l;
            const float reach = hit.distance - skinWidth;
            if (std::fabs(l) > minVelicity) {
                if (GameManager* g = gm.get(); g && g->am)
                    g->am->Play(bounceSound, 1, 0.025f, 0, 1, false, slot, false);
                // The part of the step beyond the surface is reflected. With a step of 0.112 and a
                // reach of 0.05, d is 0.05 - 0.062 = -0.012, so a falling marble ends 0.012 above
                // where it began, now rising at 2.52.
                d = reach - (d - reach);
            } else {
                velocity = 0;
                d = reach;
            }
            // Only the nearest surface stops the marble; what lies behind it is not reached.
            break;
        }
    }
    transform().SetPosition({p.x, p.y + s * d, p.z});
}

// Only the change of over switches the hand in the swap case, while the grab case sets the open
// hand again each frame. A distance of exactly marbleRadius counts as outside.
void TetrisMarble::CheckGrab() {
    BlockLibrary* lib = blockLibrary.get();
    GameCursor* c = cursor.get();
    if (!lib || !c || lib->gameOver || !lib->gameStarted) return;
    const engine::Vector3 p = transform().position();
    const float dx = c->cursorPos.x - p.x, dy = c->cursorPos.y - p.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (lib->activeGroup) {
        if (r < marbleRadius && !over) {
            over = true;
            c->SetCursorHand("swap");
        } else if (r >= marbleRadius && over) {
            // MouseOut leaves the hand alone while a piece is carried, so the normal hand is set
            // separately here.
            MouseOut();
            c->SetCursorHand("normal");
        }
        if (over && WasPressed()) Swap();
        // Leaving here keeps the press that swapped from also reaching the grab branch below.
        return;
    }
    if (r < marbleRadius && !over)
        MouseOver();
    else if (r >= marbleRadius && over)
        MouseOut();
    if (over) {
        if (WasPressed())
            Grab();
        else
            c->SetCursorHand("openHand");
    }
}

void TetrisMarble::MouseOver() {
    over = true;
    if (GameCursor* c = cursor.get()) c->SetCursorHand("openHand");
}

void TetrisMarble::MouseOut() {
    over = false;
    const BlockLibrary* lib = blockLibrary.get();
    if (GameCursor* c = cursor.get(); c && !(lib && lib->activeGroup)) c->SetCursorHand("normal");
}

// A touch counts wherever it began, so callers test over first.
bool TetrisMarble::WasPressed() const {
    InputManager* in = im.get();
    if (in && in->IsTouch(TouchPhase::Began, false)) return true;
    const PlayerInputs* p = playerInputs;
    return p && (p->Click.WasPressed() || p->RightTrigger.WasPressed() || p->AButton.WasPressed());
}

// MouseOut has to run before the grab hand is set, as it may set the normal hand. The particle
// gets no parent, because the marble is destroyed right after.
void TetrisMarble::Grab() {
    BlockLibrary* lib = blockLibrary.get();
    if (lib) lib->ReduceTimer();
    MouseOut();
    if (GameManager* g = gm.get(); g && g->am) g->am->Play(pickUpSound, 1, 0, 0, 1, false, -1, false);
    if (GameCursor* c = cursor.get()) c->SetCursorHand("grabHand");
    if (TetrisBlockGroup* piece = block.get()) piece->ActivateBlock();
    block = nullptr;
    if (engine::GameObject* fx = pickUpParticle.get()) engine::Instantiate(*fx, transform().position());
    engine::Destroy(&gameObject());
}

// The local pointer keeps hold of the carried piece after activeGroup is cleared. Clearing comes
// before the marble's own piece is activated, so it cannot wipe anything that activation stores
// there.
void TetrisMarble::Swap() {
    BlockLibrary* lib = blockLibrary.get();
    TetrisBlockGroup* carried = lib ? lib->activeGroup.get() : nullptr;
    if (!carried) return;
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(pickUpSound, 1.5f, 0, 0, 1, false, -1, false);
    if (GameCursor* c = cursor.get()) c->SetCursorHand("grabHand");
    carried->DeactivateBlock();
    ScaleBlockToBubble(*carried);
    carried->transform().SetParent(&transform(), true);
    carried->transform().SetLocalPosition({0, 0, 0});
    lib->activeGroup = nullptr;
    if (TetrisBlockGroup* own = block.get()) own->ActivateBlock();
    if (engine::GameObject* fx = swapParticle.get())
        engine::Instantiate(*fx, transform().position(), engine::Quaternion::identity(), &transform());
    block = carried;
    const size_t inTube = lib->marbles.size();
    // The swap knocks the marble downwards: -4 with one marble in the tube, -10 with two or more.
    velocity = inTube >= 2 ? -10.0f : -4.0f * static_cast<float>(inTube);
}

void TetrisMarble::ScaleBlockToBubble(TetrisBlockGroup& piece) {
    const float k = BubbleScale(piece.shapeWidth, piece.shapeHeight);
    piece.transform().SetLocalScale({k, k, 1});
}

// The copy is created as a child of the marble, and block changes only if the copy has a
// TetrisBlockGroup.
void TetrisMarble::ContainBlock(engine::GameObject& pieceTemplate) {
    engine::GameObject* go = engine::Instantiate(pieceTemplate, transform().position(),
                                                 engine::Quaternion::identity(), &transform());
    TetrisBlockGroup* piece = go ? go->GetComponent<TetrisBlockGroup>() : nullptr;
    if (!piece) return;
    go->transform().SetLocalPosition({0, 0, 0});
    ScaleBlockToBubble(*piece);
    block = piece;
}
