/*
 * Releases copies of a template object on a timer while the spawner is near the camera's view, and
 * runs the falling drop and the small drops it splits into. A drop moves by its velocity, probes
 * the ground below with rays and, on a hit, splashes: it may freeze an enemy, coats the ground,
 * creates the splash objects and destroys itself. The small drops touch nothing; each follows one
 * computed arc to the side and then disappears.
 */
#include "level/drops/droplet.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "enemies/bombers/bombers.h"
#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/covers/ground_cover.h"
#include "player/hero/player.h"

using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// Without a manager, an audio manager or a clip, this silently does nothing.
void PlayClip(GameManager* gm, const std::shared_ptr<engine::AudioClip>& clip) {
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && clip)
        am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

// Both kinds of drop read this once in Start, so a later change of the hero's gravity does not
// reach drops already falling. The constant serves when there is no hero.
float HeroGravity() {
    Player* hero = Player::Instance.get();
    return hero ? hero->gravity : -21.41414f;
}

}  // namespace

// Spawner

void DripSpawner::Start() {
    gm = GameManager::Instance.get();
    engine::GameObject* t = drip.get();
    auto* dripSr = t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (dripSr) {
        spriteBounds = dripSr->bounds();
        // The sprite's centre is kept as an offset from the template, so it can be applied at the
        // spawner. A template at (10, 5) with its sprite centred at (10, 5.5) gives (0, 0.5), and
        // a spawner at (3, 8) then tests round (3, 8.5).
        boundsCenter = Vector2(spriteBounds.center) - Vector2(t->transform().position());
    } else {
        spriteBounds = {};
        boundsCenter = {};
    }
    const Vector2 at = boundsCenter + Vector2(transform().position());
    spriteBounds.center = {at.x, at.y, 0};
    // Extents are half sizes, so the box grows by a quarter unit on each side.
    spriteBounds.extents += Vector3(0.25f, 0.25f, 0);
    if (auto* own = GetComponent<engine::SpriteRenderer>()) own->SetEnabled(false);
}

void DripSpawner::Update() {
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    active = false;
    if (cam) {
        engine::Bounds view = cam->GetCamBounds2D(0);
        // Half of extendBounds goes to each side: an x of 4 widens the view by 2 units left and
        // right.
        view.extents += Vector3(extendBounds.x / 2, extendBounds.y / 2, 0);
        engine::Bounds mine = spriteBounds;
        // The centre is worked out each frame so that the box follows a moving spawner.
        const Vector2 at = boundsCenter + Vector2(transform().position());
        mine.center = {at.x, at.y, 0};
        active = view.Intersects2D(mine);
    }
    // The timer stands still while the spawner is out of view, unless creditsMode keeps it
    // running.
    if (!active && !creditsMode) return;
    timer -= engine::Time::deltaTime;
    if (timer >= 0) return;
    // The wait starts afresh from rate; time overshot below zero is not carried over.
    timer = rate;
    engine::GameObject* t = drip.get();
    if (!t) return;
    engine::GameObject* made = engine::Instantiate(*t, transform().position());
    // A mirrored spawner releases mirrored objects.
    made->transform().SetLocalScale(transform().lossyScale());
    // A dart released from a ceiling flies on past the widened view it was released in.
    if (EnemyDart* dart = made->GetComponent<EnemyDart>())
        dart->addedVanishRange += 0.75f * extendBounds.x;
    PlayClip(gm.get(), spawnSound);
}

// Drop

float Droplet::Grid() const {
    return gm ? gm->gridSize : 0.5f;
}

void Droplet::Start() {
    gm = GameManager::Instance.get();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    gravity = HeroGravity();
    Player* hero = Player::Instance.get();
    LevelData* level = LevelData::Instance.get();
    // Drops that start in the level's first second, or 4 units or more from the hero in x, make no
    // sound.
    if (spawnSound && hero && level && level->levelTime > 1 &&
        std::fabs(transform().position().x - hero->transform().position().x) < 4)
        PlayClip(gm.get(), spawnSound);
}

void Droplet::Update() {
    const float dt = engine::Time::deltaTime;
    // The move uses the velocity from before this frame's gravity. A splash in it requests
    // destruction, and the check below then skips the rest.
    Move(velocity * dt);
    if (gameObject().destroyRequested()) return;
    velocity.y += gravity * dt;
    life -= dt;
    if (life < 0) engine::Destroy(&gameObject());
}

void Droplet::Move(Vector2 moveAmount) {
    // The amount is passed by reference and may come back shortened, so that the drop stops at the
    // surface before it splashes.
    CheckForCollision(moveAmount);
    transform().SetPosition(transform().position() + Vector3(moveAmount.x, moveAmount.y, 0));
    if (hitObj) Splash();
}

void Droplet::CheckForCollision(Vector2& moveAmount) {
    engine::BoxCollider2D* box = boxCollider2D.get();
    const engine::Bounds b = box ? box->bounds()
                                 : engine::Bounds{transform().position(), {0, 0, 0}};
    const float dirY = moveAmount.y < 0 ? -1.0f : 1.0f;
    // The rays start skinWidth above the box's bottom, so the reach is extended by as much and the
    // same amount is taken off the hit distance. With a skin of 0.02, a fall of 0.3 and a hit at
    // 0.12, the drop moves down 0.1.
    float length = std::fabs(moveAmount.y) + skinWidth;
    const float bottom = b.min().y + skinWidth;
    const float width = b.size().x;
    for (int i = 0; i < 3; ++i) {
        const Vector2 origin(b.min().x + width * i / 3.0f, bottom);
        engine::RaycastHit2D hit = Physics2D::Raycast(origin, {0, -1}, length, collisionMask);
        // A distance of 0 means the ray began inside a collider, which says nothing about the
        // ground below.
        if (!hit || hit.distance == 0 || hit.gameObject() == &gameObject()) continue;
        // Only surfaces that face upwards to some degree stop the drop.
        if (Vector2::Angle(hit.normal, Vector2(0, 1)) >= 90) continue;
        hitObj = hit.gameObject();
        moveAmount.y = (hit.distance - skinWidth) * dirY;
        // Later rays reach no farther than this hit, so the nearest surface decides.
        length = hit.distance;
    }
}

void Droplet::Splash() {
    engine::GameObject* hit = hitObj.get();
    bool coat = true;
    if (hit && hit->CompareTag("Enemy")) {
        // Something tagged as an enemy without the enemy's component freezes nothing.
        Enemy* enemy = hit->GetComponent<Enemy>();
        if (ice && enemy) enemy->Freeze(false);
        if (water) {
            if (enemy) enemy->Freeze(true);
            // Water that strikes something tagged as an enemy leaves no coating, even without an
            // Enemy component. Ice still coats the ground there.
            coat = false;
        }
    }
    if (coat) RayCheckSideDistances();
    CreateVisualSplash();
    engine::Destroy(&gameObject());
}

void Droplet::RayCheckSideDistances() {
    const float g = Grid();
    const Vector2 p = transform().position();
    for (int i = 0; i < 3; ++i) {
        // The rays start half a cell above the drop, one cell to the left, at the centre and one
        // cell to the right. With a grid of 0.5 and a drop at (4, 2) they start at y = 2.25 and
        // reach down 1 unit.
        const Vector2 origin(p.x - g + i * g, p.y + g / 2);
        engine::RaycastHit2D hit = Physics2D::Raycast(origin, {0, -1}, 2 * g, collisionMask);
        if (!hit || hit.distance == 0) continue;
        const float a = Vector2::Angle(hit.normal, Vector2(0, 1));
        const float d = hit.distance;
        Vector2 point = origin;
        // The hit distance only selects a step; the coating's height is counted from the ray's
        // origin. A near slope under 28 degrees keeps the origin itself, so this test must precede
        // the general slope test. With a grid of 0.5, flat ground at 0.3 lowers the point by 0.3,
        // flat ground at 0.6 lowers it by 0.75, and beyond 0.875 there is no coating.
        if (a > 0 && a < 28 && d < g) {
        } else if (a != 0 && d < g) {
            point.y += 0.25f * g;
        } else if (a != 0 && d > g) {
            point.y -= 0.5f * g;
        } else if (d <= g) {
            point.y -= 0.6f * g;
        } else if (d <= 1.75f * g) {
            point.y -= 1.5f * g;
        } else {
            continue;
        }
        CreateGroundCoating(point, hit.gameObject());
    }
}

void Droplet::CreateGroundCoating(Vector2 point, engine::GameObject* hit) {
    engine::GameObject* t = dropletSplash.get();
    if (!t) return;
    engine::GameObject* made = engine::Instantiate(*t, Vector3(point.x, point.y, 0));
    if (auto* cover = made->GetComponent<DropletGroundCover>()) {
        // The cover receives the object that was hit and the drop's own mask.
        cover->parent = hit;
        cover->collisionMask = collisionMask;
    }
}

void Droplet::CreateVisualSplash() {
    const Vector3 p = transform().position();
    if (engine::GameObject* t = dropChild.get()) {
        for (float dir : {1.0f, -1.0f}) {
            engine::GameObject* made = engine::Instantiate(*t, p + Vector3(0, 0.1f, 0));
            // DropletChild::Start reads jumpDir for its flip and its arc, so it has to be set
            // before that runs.
            if (auto* child = made->GetComponent<DropletChild>()) child->jumpDir = dir;
        }
    }
    if (engine::GameObject* t = visualOnlySplash.get())
        engine::Instantiate(*t, p - Vector3(0, 0.25f, 0));
}

// Small splash drop

void DropletChild::Start() {
    gm = GameManager::Instance.get();
    gravity = HeroGravity();
    startPos = transform().position();
    if (jumpDir < 0)
        if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->flipX = true;
    // Gravity must be set by now, because the launch velocity is computed from it.
    StartJump();
}

void DropletChild::StartJump() {
    jumping = true;
    const float g = gm ? gm->gridSize : 0.5f;
    const Vector2 p = transform().position();
    // The target is one cell to the side at the same height: from x = 3 with a grid of 0.5 and
    // jumpDir -1, it is 2.5.
    jumpDestination = p + Vector2(g * jumpDir, 0);
    velocity = Math::CalculateJumpVelocity(p, jumpDestination, bounceHeight, gravity);
}

void DropletChild::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    velocity.y += gravity * dt;
    Vector3 p = transform().position();
    // The hop ends only while falling and once the target x is reached or passed, with the
    // comparison turned round for a jump to the left. The position tested is the one from before
    // this frame's move.
    if (jumping && velocity.y < 0 &&
        (jumpDir > 0 ? p.x >= jumpDestination.x : p.x <= jumpDestination.x)) {
        jumping = false;
        velocity.x = 0;
        transform().SetPosition({jumpDestination.x, p.y, p.z});
        engine::Destroy(&gameObject());
        return;
    }
    transform().SetPosition(p + Vector3(velocity.x * dt, velocity.y * dt, 0));
}
