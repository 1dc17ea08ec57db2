// How the hero meets enemies and the tagged zones of a level, and the stomp.
#include <cmath>

#include "core/input/cheats.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::RaycastHit2D;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

HeroEnemy* EnemyOn(engine::GameObject& go) {
    return go.GetComponent<HeroEnemy>();
}

// Cross-casts from the enemy interface to the component behind it, which gives access to its
// transform and game object; the result is null if the enemy is no Component.
engine::Component* AsComponent(HeroEnemy* e) {
    return dynamic_cast<engine::Component*>(e);
}

engine::BoxCollider2D* EnemyBox(engine::Component& e) {
    return e.GetComponent<engine::BoxCollider2D>();
}

}  // namespace

// The order of the tests decides the outcome of an enemy contact: harmless enemies first, then the
// chili smash, the slide, the stomp, the immunities, and death last.
void Player::OnTriggerEnter2D(engine::Collider2D& col) {
    engine::GameObject& other = col.gameObject();
    engine::Log::Info(other.tag + " " + other.name);
    // While he floats in the bubble no contact counts here, not even a win zone. OnTriggerStay2D
    // has no such test, so it can still let him win.
    if (state == "easyBubble") return;
    Cheats* cheats = gm ? gm->cheats.get() : nullptr;

    if (other.CompareTag("Enemy") && state != "death" && !invincible) {
        HeroEnemy* e = EnemyOn(other);
        if (e && !e->HurtsPlayer()) return;
        // With chili the contact becomes a short freeze instead of a death. State and velocity are
        // saved before they are replaced, and the enemy is given the same 0.2 seconds as the
        // hitstop timer.
        if (chili && e) {
            previousState = state;
            previousVelocity = velocity;
            SetAnimationSpeed(0);
            hitstopTimer = 0.2f;
            state = "hitstop";
            e->SmashInto(0.2f);
            return;
        }
        Vector2 at = other.transform().position();
        // Something tagged as an enemy but without a HeroEnemy cannot be stomped, smashed or slid
        // into, so it kills unless the immunity after the bubble is running.
        if (!e) {
            if (!postBubbleInv) {
                Death(false, at);
                engine::Log::Info("player killed non-enemy: " + other.name);
            }
            return;
        }
        // A hero sliding down a slope or at speed runs the enemy over.
        if (state == "slide" && (collisions.onSlope || std::fabs(velocity.x) > _walkSpeed)) {
            e->SlopeSlideDeath();
            return;
        }
        engine::Component* ec = AsComponent(e);
        float enemyY = ec->transform().position().y;
        engine::BoxCollider2D* box = EnemyBox(*ec);
        float height = box ? box->bounds().size().y : 0;
        // A stomp needs an airborne hero whose origin is above the lower third of the enemy. With
        // the enemy at y 2 and a box 1.5 high, he must be above 2.495. Without a box the height is
        // 0 and the enemy's own y is the limit.
        if (!collisions.below && e->Squishable() &&
            transform().position().y > enemyY + height * 0.33f) {
            JumpOnEnemy(ec);
            return;
        }
        // Contact without harm ends here, yet an enemy that is squished by touch still gets
        // stomped by a falling hero, even if the height test above failed.
        if (e->DoesNotHurtPlayer() || postBubbleInv) {
            if (e->SquishTriggeredOnTouch() && velocity.y < 0) JumpOnEnemy(ec);
            return;
        }
        Death(false, at);
        engine::Log::Info("player killed by enemy: " + ec->gameObject().name);
        // The god cheat makes Death return early, so the hero lives and the enemy is squished
        // instead, with no transform to pass for a stomping hero.
        if (cheats && cheats->god) e->Squish(nullptr);
        return;
    }
    // This tag kills even while invincible is set, and passing pit as true also skips the cheats
    // in Death. The blocked variant below respects the invincible flag.
    if (other.CompareTag("Death Zone") && state != "death") {
        Death(true, Vector2::zero());
        engine::Log::Info("player killed death-zone");
        return;
    }
    if (other.CompareTag("Invincible Blocked Death Zone") && state != "death" && !invincible) {
        Death(true, Vector2::zero());
        engine::Log::Info("player killed by invisible blocked death-zone");
        return;
    }
    if (other.CompareTag("Win Zone") && state != "win") Win();
}

void Player::OnTriggerStay2D(engine::Collider2D& col) {
    if (col.gameObject().CompareTag("Win Zone") && state != "win") Win();
}

// Sweeps rays from the hero's bottom edge along this frame's fall, shifted by his sideways move,
// and stomps the enemy they find.
void Player::JumpOnEnemyCheck() {
    if (state == "easyBubble" || state == "ridingCart" || velocity.y >= 0 || dead) return;
    float dt = Time::deltaTime;
    // The reach is a tenth longer than the fall: at -10 with a frame of 0.02 seconds, d is -0.22
    // and the ray is 0.22 plus the skin.
    float d = velocity.y * dt * 1.1f;
    float length = std::fabs(d) + skinWidth;
    UpdateRaycastOrigins();
    HeroEnemy* found = nullptr;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin =
            raycastOrigins.bottomLeft +
            Vector2::right() * (static_cast<float>(i) * verticalRaySpacing + velocity.x * dt);
        RaycastHit2D hit = Cast(origin, Vector2::down(), length, enemyLayer);
        // A distance of 0 means that the ray began inside the collider, which gives no usable gap
        // to the enemy.
        if (!hit || hit.distance == 0) continue;
        HeroEnemy* e = EnemyOn(*hit.gameObject());
        if (!e) return;  // something on the enemy layers that is no enemy: no stomp this frame
        found = e;
        d = skinWidth - hit.distance;
        // Shortening the ray to the last hit lets the remaining rays find nothing farther away, so
        // found ends as the nearest enemy.
        length = hit.distance;
    }
    if (!found || !found->Squishable()) return;
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(0, -d, 0));
    JumpOnEnemy(AsComponent(found));
}

void Player::JumpOnEnemy(engine::Component* ec) {
    auto* e = dynamic_cast<HeroEnemy*>(ec);
    if (!e || state == "ridingCart") return;
    // Leaving the umbrella resets the walk and jump values, so it must come before the bounce is
    // worked out from them.
    if (umbrella) LeaveUmbrella();
    engine::Transform& t = transform();
    // On a balloon he is just lifted, and on a ladder he keeps his state and velocity; otherwise
    // he bounces into a jump.
    if (balloon) {
        t.SetPosition(t.position() + Vector3(0, 0.65f, 0));
    } else if (state != "ladder") {
        state = "jump";
        velocity.y = jumpVelocity * 0.75f + e->AddedJumpOnVelocity();
        // Slower than the stomp speed, or faster than four walk speeds: the stomp speed.
        float w = _walkSpeed * 1.5f, speed = std::fabs(velocity.x);
        if (speed < w || speed > _walkSpeed * 4)
            velocity.x = w * facing + facing * e->AddedJumpOnXVelocity();
    }
    engine::BoxCollider2D* box = EnemyBox(*ec);
    float enemyY = ec->transform().position().y;
    float top = enemyY + (box ? box->bounds().size().y : 0) - 0.15f;
    Vector3 p = t.position();
    // Raises a hero who sank into the enemy to just under its top: y 0 and height 1 give 0.85. A
    // higher hero is not moved.
    if (p.y < top) t.SetPosition({p.x, top, 0});
    if (box) {
        Vector2 at =
            Vector2(box->bounds().center) + Vector2(0, box->offset().y) + e->SquishParticleOffset();
        Spawn(hopOnEnemyParticle, at);
    }
    // Squish runs last, after the enemy's position, box and particle offset have been read.
    e->Squish(&t);
}
