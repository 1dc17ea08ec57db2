// The crawlers' surface finding, their own gravity, the ant's crawl and the circler's corners.
#include "enemies/crawlers/crawlers.h"

#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Time;
using engine::Vector2;

namespace {
// Zero counts as positive, so the result is always a usable direction.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

void Crawler::CrawlGravity(float multiplier) {
    if (collisions.above || collisions.below) velocity.y = 0;
    if (collisions.right || collisions.left) velocity.x = 0;
    // gravity is negative: this pulls toward the surface.
    velocity -= floorDir * gravity * Time::deltaTime * multiplier;
}

// Keeps the old floorDir if no probe finds anything. With all false it looks just at the two
// directions across the current surface: from a floor it tries right and then left, and left wins
// if both are found.
void Crawler::FindGround(bool all) {
    auto probe = [&](Vector2 dir, float added) {
        // -1 is the answer for no surface; a distance of 0 still counts as found.
        if (DistanceToSuraceInDir(dir, added) != -1) floorDir = dir;
    };
    if (all) {
        // Each surface found wins over the ones before: up over left over right over down.
        probe({0, -1}, 0.1f);
        probe({1, 0}, 0.1f);
        probe({-1, 0}, 0.1f);
        probe({0, 1}, 0.1f);
    } else if (floorDir.x != 0) {
        probe({0, 1}, 0);
        probe({0, -1}, 0);
    } else if (floorDir.y != 0) {
        probe({1, 0}, 0);
        probe({-1, 0}, 0);
    }
}

// Enemy::Start comes first, since the later steps use the gravity, sprite and boxes it sets up.
// antGraphic must be set before TurnBodyToSurface, which uses its transform. The picture sits on a
// child so that it can be rotated while the body's box stays unrotated.
void EnemyAnt::Start() {
    Enemy::Start();
    engine::GameObject* g = engine::GameObject::Create("Ant Graphic");
    g->SetLayer(gameObject().layer());
    g->transform().SetParent(&transform(), false);
    g->transform().SetLocalPosition({0, 0, 0});
    antGraphic = g;
    UpdateRaycastOrigins();
    FindGround(true);
    CrawlGravity(1);
    Move(velocity * Time::deltaTime, false);
    TurnBodyToSurface();
    // From here CrawlGravity is the one pull; Enemy::Gravity would also drag the ant down off
    // walls and ceilings.
    useGravity = false;
    MovePictureToChild();
}

// Rotates the picture, but reshapes the box instead of rotating it. On a right wall a body of size
// (1, 0.5) and offset (0, -0.1) becomes size (0.5, 1) and offset (0.1, 0). On a floor nothing
// changes.
void EnemyAnt::TurnBodyToSurface() {
    engine::BoxCollider2D* body = collider2d.get();
    engine::Transform& pic = antGraphic->transform();
    if (!body) return;
    Vector2 s = body->size(), o = body->offset();
    if (floorDir.x > 0) {
        pic.SetLocalEulerAngles({0, 0, 90});
        body->SetSize({s.y, s.x});
        body->SetOffset({-o.y, o.x});
    } else if (floorDir.x < 0) {
        pic.SetLocalEulerAngles({0, 0, -90});
        body->SetSize({s.y, s.x});
        body->SetOffset({o.y, o.x});
    } else if (floorDir.y > 0) {
        pic.SetLocalEulerAngles({0, 0, 180});
        body->SetOffset({o.x, -o.y});
    } else {
        return;
    }
    // The trigger box follows the turned body.
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) {
        trig->SetSize(body->size() * shrinkColliderBy);
        trig->SetOffset(body->offset());
    }
    // The rays were laid out for the old shape, so spacing and origins are worked out again.
    CalculateRaySpacing();
    UpdateRaycastOrigins();
}

// Copies the look and clips to the child and switches the originals off. sr and anim are pointed
// at the child, so the inherited facing and clip helpers act on the picture that is seen.
void EnemyAnt::MovePictureToChild() {
    engine::SpriteRenderer* own = sr.get();
    engine::GameObject* g = antGraphic.get();
    auto* pic = g->AddComponent<engine::SpriteRenderer>();
    if (own) {
        pic->sprite = own->sprite;
        pic->sortingLayerName = own->sortingLayerName;
        pic->sortingOrder = own->sortingOrder;
        own->SetEnabled(false);
    }
    sr = pic;
    auto* a = g->AddComponent<engine::Animator>();
    if (engine::Animator* ownAnim = anim.get()) {
        a->clips = ownAnim->clips;
        ownAnim->SetEnabled(false);
    }
    a->playAutomatically = false;
    anim = a;
    if (defaultClip) a->Play(defaultClip);
    // On a floor, facing right means flipped, as in FaceDirection. A ceiling picture is turned by
    // 180 degrees, which reverses that: flipped when facing left. On walls facing is not
    // consulted: right is flipped, left is not.
    bool flip = (floorDir.y > 0) || (floorDir.x > 0);
    if (facing > 0 && floorDir.y != 0) flip = !flip;
    pic->flipX = flip;
}

// Reverses both axes, so the same call serves floors, ceilings and walls.
void EnemyAnt::TurnAround() {
    FlipFacing();
    facingY = -facingY;
}

// Casts 0.1 toward the surface from the leading corner, then again from where that corner will be
// after one frame's velocity. Both must miss for a gap to be reported. The last branch serves
// ceilings; on floors States uses CheckForEdge.
bool EnemyAnt::CheckForGapDifferentGround() {
    UpdateRaycastOrigins();
    Vector2 corner, dir;
    if (floorDir.x > 0) {
        corner = facingY > 0 ? raycastOrigins.topRight : raycastOrigins.bottomRight;
        dir = {1, 0};
    } else if (floorDir.x < 0) {
        corner = facingY > 0 ? raycastOrigins.topLeft : raycastOrigins.bottomLeft;
        dir = {-1, 0};
    } else {
        corner = facing > 0 ? raycastOrigins.topRight : raycastOrigins.topLeft;
        dir = {0, 1};
    }
    if (Cast(corner, dir, 0.1f, collisionMask)) return false;
    return !Cast(corner + velocity * Time::deltaTime, dir, 0.1f, collisionMask);
}

void EnemyAnt::States() {
    // Grown by half a unit on each side: off screen by more than that, it sleeps.
    if (!CheckRangeActivation(1)) {
        // Enemy::Update wakes it again with a buffer of 0, tighter than the 1 used here, so in the
        // camera-based test it does not flicker at the boundary.
        activated = false;
        return;
    }
    // Before the state test, so the ant keeps clinging in other states too.
    CrawlGravity(1);
    if (state != "normal") return;
    if (floorDir.y < 0) {
        if (collisions.below && CheckForEdge(0)) TurnAround();
        if (collisions.right) TurnAround();
        if (collisions.left) TurnAround();
        // Set after the turns, so a new facing counts in this frame's move.
        velocity.x = facing * speed;
    } else if (floorDir.y > 0) {
        if (CheckForGapDifferentGround()) TurnAround();
        if (collisions.right) TurnAround();
        if (collisions.left) TurnAround();
        velocity.x = facing * speed;
    } else if (floorDir.x != 0) {
        if (CheckForGapDifferentGround()) TurnAround();
        if (collisions.above) TurnAround();
        if (collisions.below) TurnAround();
        velocity.y = facingY * speed;
    }
}

// The surface must be known before the snap and the pull can use it. The closing Move presses the
// body on, giving States contact flags to start from.
void EnemyCircler::Start() {
    Enemy::Start();
    useGravity = false;
    floorDir = Vector2::zero();
    timer = waitToCheckCorner;
    UpdateRaycastOrigins();
    FindGround(true);
    SnapToSurface();
    CrawlGravity(1);
    Move(velocity * Time::deltaTime, false);
}

void EnemyCircler::SnapToSurface() {
    float d = DistanceToSuraceInDir(floorDir, 0.2f);
    // d > 0 leaves out both -1, no surface, and 0, already touching.
    if (d > 0) Move(floorDir * d, false);
}

// Lost contact on the surface side means an outside corner; contact ahead means an inside one.
// Loss is tested first.
void EnemyCircler::States() {
    if (!CheckRangeActivation(0)) {
        activated = false;
        return;
    }
    CrawlGravity(1);
    timer -= Time::deltaTime;
    if (state != "normal") return;
    if (floorDir.x == 0 && floorDir.y != 0) {
        velocity.x = facing * speed;
        bool lost = (floorDir.y > 0 && !collisions.above) || (floorDir.y < 0 && !collisions.below);
        if (lost)
            TurningCorner(false);
        else if ((facing > 0 && collisions.right) || (facing < 0 && collisions.left))
            TurningCorner(true);
        // Without contact the crawl stops and the pull alone brings the body back to its surface.
        if (!collisions.above && !collisions.below) velocity.x = 0;
    } else if (floorDir.x != 0) {
        velocity.y = facingY * speed;
        bool lost = (floorDir.x > 0 && !collisions.right) || (floorDir.x < 0 && !collisions.left);
        if (lost)
            TurningCorner(false);
        else if ((facingY > 0 && collisions.above) || (facingY < 0 && collisions.below))
            TurningCorner(true);
        if (!collisions.right && !collisions.left) velocity.y = 0;
    }
}

// Chooses the next surface and the direction along it. Inside corner: on floor (0, -1) facing 1 it
// gets floorDir (1, 0) and facingY 1, so it climbs the wall. Outside corner: off the right end of
// that floor facingY becomes -1, so it heads down the side, with FindGround supplying the surface.
void EnemyCircler::TurningCorner(bool insideCorner) {
    // Contact flags can still show the same corner just after a turn; the wait prevents turning on
    // them again.
    if (timer > 0) return;
    velocity = Vector2::zero();
    // Must precede FindGround, so that the stronger pull is toward the old surface.
    CrawlGravity(3);
    Vector2 old = floorDir;
    FindGround(false);
    if (old.y != 0) {
        if (insideCorner) {
            facingY = -old.y;
            floorDir = {facing, 0};
        } else {
            facingY = Sign(old.y);
        }
    } else {
        // Its picture is not turned, so facing changes without the sprite flip.
        if (insideCorner) {
            facing = -old.x;
            floorDir = {0, facingY};
        } else {
            facing = Sign(old.x);
        }
    }
    timer = waitToCheckCorner;
}

void RegisterCrawlerTypes(engine::TypeRegistry& r) {
    // Holds the fields shared by both crawlers, which name it as their parent below.
    r.Register<Crawler, Enemy>("Crawler")
        .FZ_FIELD(Crawler, speed)
        .FZ_FIELD(Crawler, facingY)
        .FZ_FIELD(Crawler, floorDir);
    r.Register<EnemyAnt, Crawler>("EnemyAnt").FZ_FIELD(EnemyAnt, antGraphic);
    r.Register<EnemyCircler, Crawler>("EnemyCircler")
        .FZ_FIELD(EnemyCircler, waitToCheckCorner)
        .FZ_FIELD(EnemyCircler, timer);
}
