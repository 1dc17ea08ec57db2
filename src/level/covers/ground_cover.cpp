/*
 * Fits a liquid coating to the surface under it and then tests, frame by frame, whether the hero
 * stands on it. Start looks up the manager, hero and block, hands over to PositionOnGrid, and
 * picks the art from the slopeAngle and slopeDir found there. LateUpdate clears playerOnSurface
 * and casts short rays upward from the cover; a hit on the hero can end in the virtual
 * PlayerOnSurface, where the derived covers add their effect. Those overrides call the base first,
 * since it sets the flag that honey reads to notice he has left.
 */
#include "level/covers/ground_cover.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// Degrees between a surface normal and straight up; 0 for a degenerate normal.
float SlopeOf(Vector2 normal) {
    if (normal.x == 0 && normal.y == 0) return 0;
    return Vector2::Angle(normal, Vector2(0, 1));
}

}  // namespace

float DropletGroundCover::Grid() const {
    return gm ? gm->gridSize : 0.5f;
}

void DropletGroundCover::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    if (!parent) {
        engine::Transform* up = transform().parent();
        parent = up ? &up->gameObject() : nullptr;
        collisionMask = engine::LayerMask::GetMask({"Collide", "Slopes"});
    }
    engine::GameObject* p = parent.get();
    parentCollider = p ? p->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (appearDelay > 0 && sr) sr->SetEnabled(false);
    PositionOnGrid();
    // RayCheck may have asked for destruction. Going on to ChooseArt would still lower the block's
    // sortingOrder for a cover that is about to vanish.
    if (gameObject().destroyRequested()) return;
    ChooseArt();
}

void DropletGroundCover::PositionOnGrid() {
    engine::GameObject* p = parent.get();
    if (parentCollider) {
        transform().SetParent(&p->transform(), true);
        SnapToGridInsideObject();
        return;
    }
    if (p) transform().SetParent(&p->transform(), true);
    const float g = Grid();
    Vector3 pos = transform().position();
    transform().SetPosition({pos.x, std::nearbyint(pos.y / g) * g + 0.25f, 0});
    RayCheckSlopes();
}

// Rounds up to a grid line, then moves back half a cell on an axis where the block spans an odd
// number of cells, because its centre then lies mid-cell. With g = 0.5 and x = 1.2, a two-cell
// block goes to 1.5 and a one-cell block to 1.25.
Vector3 DropletGroundCover::SnapToGridParent(Vector3 p) const {
    const float g = Grid();
    Vector2 size = parentCollider ? parentCollider->size() : Vector2(g, g);
    Vector3 scale = parent ? parent->transform().lossyScale() : Vector3(1, 1, 1);
    const int cellsX = static_cast<int>(std::round(std::fabs(size.x * scale.x) / g));
    const int cellsY = static_cast<int>(std::round(std::fabs(size.y * scale.y) / g));
    float x = g * std::ceil(p.x / g);
    float y = g * std::ceil(p.y / g);
    if (cellsX % 2 == 1) x -= g / 2;
    if (cellsY % 2 == 1) y -= g / 2;
    return {x, y, 0};
}

void DropletGroundCover::SnapToGridInsideObject() {
    engine::Transform& pt = parent->transform();
    const Vector3 P = pt.position();
    // The cover is detached so that snapping the block does not drag it along. It is attached
    // again before the block returns to P, which carries the cover back by the same shift.
    transform().SetParent(nullptr, true);
    pt.SetPosition(SnapToGridParent(P));
    const float g = Grid();
    Vector3 pos = transform().position();
    transform().SetPosition({pos.x, g * std::floor(pos.y / g), 0});
    RayCheck();
    transform().SetParent(&pt, true);
    pt.SetPosition({P.x, P.y, 0});
}

// Casts one cell down, with 1/32 to spare so that a surface exactly a cell away is still found.
// With g = 0.5, a block top at 1.0 and the cover at 1.5, the distance is 0.5 and the cover drops
// by 0.25 to 1.25, centred half a cell above the top. If the block is not hit, the cover is
// destroyed.
void DropletGroundCover::RayCheck(int depth) {
    const float g = Grid();
    const Vector2 origin = transform().position();
    bool onParent = false;
    for (const engine::RaycastHit2D& hit :
         Physics2D::RaycastAll(origin, {0, -1}, g + 0.03125f, collisionMask)) {
        if (hit.gameObject() != parent.get()) continue;
        onParent = true;
        slopeAngle = SlopeOf(hit.normal);
        Vector3 local = transform().localPosition();
        if (hit.distance >= g) {
            transform().SetLocalPosition(local - Vector3(0, g / 2, 0));
        } else if (hit.distance == 0 && depth < 64) {
            // The ray started inside the block: climb a cell and look again.
            transform().SetLocalPosition(local + Vector3(0, g, 0));
            // The remaining hits were measured from the old position, so the loop must end here.
            RayCheck(depth + 1);
            return;
        }
    }
    if (!onParent) engine::Destroy(&gameObject());
}

void DropletGroundCover::RayCheckSlopes() {
    const float g = Grid();
    const Vector2 origin = Vector2(transform().position()) - Vector2(0, g / 2);
    for (const engine::RaycastHit2D& hit :
         Physics2D::RaycastAll(origin, {0, -1}, 1.5f * g, collisionMask)) {
        if (hit.gameObject() == &gameObject()) continue;
        slopeAngle = SlopeOf(hit.normal);
        // Flat hits are passed over so that a slope further down the ray can still be found.
        if (slopeAngle == 0) continue;
        slopeDir = hit.normal.x < 0 ? -1.0f : 1.0f;
        Vector3 local = transform().localPosition();
        transform().SetLocalPosition(local - Vector3(0, hit.distance, 0) +
                                     Vector3(0, pixelsOffset / 32, 0));
        return;
    }
    slopeAngle = 0;
}

void DropletGroundCover::ChooseArt() {
    Clip chosen;
    const float t = anglePlusOrMinus;
    // With t = 3 the limits are 21.5, 30 and 48 degrees; at 48 or more nothing is chosen and the
    // current clip stays.
    if (slopeAngle == 0) chosen = flat;
    else if (slopeAngle < 18.5f + t) chosen = angle18;
    else if (slopeAngle < 27 + t) chosen = angle27;
    else if (slopeAngle < 45 + t) chosen = angle45;
    if (anim && chosen) anim->Play(chosen);
    if (sr && slopeDir < 0) sr->flipX = true;
    engine::GameObject* p = parent.get();
    auto* parentSr = p ? p->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sr && parentSr) {
        sr->sortingLayerName = parentSr->sortingLayerName;
        sr->sortingOrder = parentSr->sortingOrder;
        // The cover takes the block's order and the block moves one back: 5 becomes cover 5, block
        // 4. The block itself is changed, so a later cover on it gets 4 and pushes it to 3.
        parentSr->sortingOrder = sr->sortingOrder - 1;
    }
}

void DropletGroundCover::Update() {
    if (appearDelay <= 0) return;
    appearDelay -= engine::Time::deltaTime;
    if (appearDelay <= 0 && sr) sr->SetEnabled(true);
}

void DropletGroundCover::LateUpdate() {
    playerOnSurface = false;
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (!cam || !player) return;
    if (cam->GetCamBounds2D(3).Contains2D(transform().position())) PlayerOnCheck();
}

void DropletGroundCover::PlayerOnCheck() {
    const float g = Grid();
    const Vector2 from = Vector2(transform().position()) - Vector2(0, g / 4);
    if (engine::RaycastHit2D hit = Physics2D::Raycast(from, {0, 1}, 0.7f * g, playerCollisionMask))
        PlayerHitWithRayCheck(hit);
    else
        AddEdgeRaysIfCliffEdge();
}

void DropletGroundCover::AddEdgeRaysIfCliffEdge() {
    const float g = Grid();
    const Vector2 p = transform().position();
    // Probes sideways in the row beneath the cover. A side without ground is a cliff, where a ray
    // just outside the cell can catch a hero overhanging the edge.
    const bool groundLeft = static_cast<bool>(
        Physics2D::Raycast({p.x - 0.26f, p.y - 0.75f * g}, {-1, 0}, 0.25f * g, collisionMask));
    const bool groundRight = static_cast<bool>(
        Physics2D::Raycast({p.x + 0.26f, p.y - 0.75f * g}, {1, 0}, 0.25f * g, collisionMask));
    for (float side : {-1.0f, 1.0f}) {
        if (side < 0 ? groundLeft : groundRight) continue;
        const Vector2 from(p.x + side * 0.51f * g, p.y - g / 4);
        if (engine::RaycastHit2D hit =
                Physics2D::Raycast(from, {0, 1}, 0.7f * g, playerCollisionMask)) {
            PlayerHitWithRayCheck(hit);
            return;
        }
    }
}

void DropletGroundCover::PlayerHitWithRayCheck(const engine::RaycastHit2D& hit) {
    Player* hero = player.get();
    if (!hero || hit.gameObject() != &hero->gameObject()) return;
    if (hero->velocity.y > 0) return;
    if (hero->velocity.y * engine::Time::deltaTime >= hit.distance || hero->collisions.below)
        PlayerOnSurface();
}

void DropletGroundCover::PlayerOnSurface() {
    playerOnSurface = true;
}

void DropletGroundCover::WashAway() {
    engine::Destroy(&gameObject());
}

void IceGroundCover::PlayerOnSurface() {
    DropletGroundCover::PlayerOnSurface();
    if (Player* hero = player.get()) hero->EnterSlide();
}

void TarGroundCover::PlayerOnSurface() {
    DropletGroundCover::PlayerOnSurface();
    if (Player* hero = player.get()) hero->EnterSlide();
}

void HoneyGroundCover::Start() {
    DropletGroundCover::Start();
    am = gm ? gm->am.get() : nullptr;
}

void HoneyGroundCover::PlayerOnSurface() {
    DropletGroundCover::PlayerOnSurface();
    Player* hero = player.get();
    if (!hero) return;
    // A jump ends the slowdown at once, even though the rays may still reach him.
    if (hero->state == "crouch-jump" || hero->state == "jump") {
        RemoveSlowEffect();
        return;
    }
    hero->tempStepSoundL = honeyWalkA;
    hero->tempStepSoundR = honeyWalkB;
    hero->SetMovementSpeed(true, 0.45f, -1);
    hero->SetAnimationSpeed(2.5f);
    hero->tempWalkAnimationSpeed = 2.5f;
    isOn = true;
    // With timer at 0, the first frame on honey already goes negative and may leave a droplet;
    // after that it is tried once per `rate` seconds of contact.
    timer -= engine::Time::deltaTime;
    if (timer < 0) {
        if (honeyDroplet && engine::Random::value() < chance)
            engine::Instantiate(*honeyDroplet, hero->transform().position());
        timer = rate;
    }
}

void HoneyGroundCover::RemoveSlowEffect() {
    // Cleared first so that OnDisable and OnDestroy do not undo the effect a second time, and
    // cleared even when the hero is gone.
    isOn = false;
    Player* hero = player.get();
    if (!hero) return;
    hero->SetMovementSpeed(false, -1, -1);
    hero->SetAnimationSpeed(1);
    hero->tempStepSoundL.reset();
    hero->tempStepSoundR.reset();
}

void HoneyGroundCover::LateUpdate() {
    DropletGroundCover::LateUpdate();
    if (!playerOnSurface && isOn) RemoveSlowEffect();
}

void HoneyGroundCover::WashAway() {
    engine::Log::Info("washing away");
    if (isOn) {
        RemoveSlowEffect();
        SetEnabled(false);
    }
    DropletGroundCover::WashAway();
}

void HoneyGroundCover::OnDisable() {
    if (isOn) RemoveSlowEffect();
}

void HoneyGroundCover::OnDestroy() {
    if (isOn) RemoveSlowEffect();
}
