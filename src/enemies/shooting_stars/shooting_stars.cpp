// The star's fall and bursts, the blue star's real time and overlap kill, and the spawners.
#include "enemies/shooting_stars/shooting_stars.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/level_view.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// A star travels in a straight line until it touches ground, a wall or a placed block, then leaves
// a burst and asks to be destroyed. States picks the velocity from contacts and age, MoveEnemy
// applies it, and LateUpdate makes the overlap tests. Ordinary stars run on scaled time and blue
// ones on unscaled time, so a pause has to be tested explicitly. The spawners count a timer down
// while active and call Release, which has to set the timer again.
void EnemyShootingStar::Start() {
    shrinkColliderBy = 0.95f;
    Enemy::Start();
    if (blueStar) MakeBlue();
    activated = true;
    if (fallDir.x > 0)
        if (engine::SpriteRenderer* s = sr.get()) s->flipX = true;
}

// Both a spawner and Start may call this on the same star, so it must stay harmless to repeat. The
// animator and the sparkles switch to unscaled time to keep step with the movement, which
// FrameTime switches through the flag.
void EnemyShootingStar::MakeBlue() {
    blueStar = true;
    if (engine::Animator* a = GetComponent<engine::Animator>()) {
        a->unscaledTime = true;
        if (blueStarClip) a->Play(blueStarClip);
    }
    if (engine::ParticleSystem* p = sparkles.get()) p->useUnscaledTime = true;
}

bool EnemyShootingStar::Paused() const {
    GameManager* g = gm.get();
    return g && g->pause;
}

float EnemyShootingStar::FrameTime() const {
    return blueStar ? Time::unscaledDeltaTime : Time::deltaTime;
}

void EnemyShootingStar::States() {
    if (Paused()) {
        // This path returns before life advances, so a pause does not use up the star's six
        // seconds.
        velocity = Vector2::zero();
        return;
    }
    if (state == "normal") {
        // Normalizing leaves fallDir as a pure direction: (-0.5, -1) at speed 2 gives about
        // (-0.89, -1.79).
        velocity = fallDir.normalized() * speed;
        if (collisions.below || collisions.left || collisions.right) HitGround();
    }
    life += FrameTime();
    if (life > 6) engine::Destroy(&gameObject());
}

void EnemyShootingStar::MoveEnemy() {
    engine::ParticleSystem* trail = sparkles.get();
    if (Paused()) {
        if (trail) trail->Pause();
        return;
    }
    if (trail && trail->IsPaused()) trail->Play();
    Move(velocity * FrameTime(), false);
}

void EnemyShootingStar::HitGround() {
    const auto& tmpl = blueStar ? hitGroundParticleBlue : hitGroundParticle;
    if (engine::GameObject* burst = Spawn(tmpl, transform().position())) {
        engine::Transform& b = burst->transform();
        // With no side contact the burst keeps the pose it was spawned with; if both sides touch,
        // left wins.
        if (collisions.left) {
            b.SetRotation(engine::Quaternion::Euler(0, 0, -90));
            b.SetPosition(b.position() + Vector3(-0.5f, 0.5f, 0));
        } else if (collisions.right) {
            b.SetRotation(engine::Quaternion::Euler(0, 0, 90));
            b.SetPosition(b.position() + Vector3(0.5f, 0.5f, 0));
        }
    }
    PlaySound(smashSound);
    engine::Destroy(&gameObject());
}

void EnemyShootingStar::LateUpdate() {
    // States may already have burst the star this frame; without this test a nearby block would
    // set off a second burst.
    if (gameObject().destroyRequested()) return;
    if (blueStar && !creditsMode) BlueStarCollision();
    CheckBlockPlacedOnTop();
}

void EnemyShootingStar::BlueStarCollision() {
    // A stomped star lies harmless until it is removed.
    if (dead) return;
    Player* hero = player.get();
    engine::BoxCollider2D* body = collider2d.get();
    if (!hero || !body || hero->state == "death") return;
    if (hero->state == "easyBubble" || hero->HasBubbleInvincibility()) return;
    Vector2 at = Vector2(transform().position()) + body->offset();
    // The box is 0.95 of the body's size, so the hero can graze the star's rim and live.
    overlaps_ = engine::Physics2D::OverlapBoxAll(at, body->size() * shrinkColliderBy, 0);
    for (engine::Collider2D* c : overlaps_) {
        if (!c || &c->gameObject() != &hero->gameObject()) continue;
        hero->Death(false, Vector2(hero->transform().position()) + body->offset());
        engine::Log::Info("player killed non-enemy: " + c->gameObject().name);
        return;
    }
}

void EnemyShootingStar::CheckBlockPlacedOnTop() {
    engine::BoxCollider2D* body = collider2d.get();
    if (!body) return;
    Vector2 at = Vector2(transform().position()) + body->offset();
    // At 1.3 times the size the box reaches 15 percent of the body beyond each side, which also
    // finds a block that touches the star without overlapping it.
    overlaps_ = engine::Physics2D::OverlapBoxAll(at, body->size() * 1.3f, 0);
    for (engine::Collider2D* c : overlaps_)
        if (c && c->gameObject().CompareTag("Placed Object")) HitGround();
}

// Spawners.

void RangedSpawner::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    timer = initialPause;
}

void RangedSpawner::Update() {
    if (GameManager* g = gm.get(); g && g->pause) return;
    // Out of range the timer holds its value instead of starting over, so a hero who returns waits
    // only for the remainder.
    if (!creditsMode && !CheckRangeActivation(0)) return;
    timer -= RealTime() ? Time::unscaledDeltaTime : Time::deltaTime;
    if (timer < 0) Release();
}

bool RangedSpawner::CheckRangeActivation(float addedBuffer) {
    (void)addedBuffer;
    Player* hero = player.get();
    if (!creditsMode && (!hero || !hero->enabled())) return false;
    // The two modes read the range differently. With global bounds, activateOffset is a world
    // position, the spawner's own place is ignored and the box is tested against the camera's.
    // Otherwise the offset is relative to the spawner and activateRange is the reach to either
    // side: 5 covers 10 units. A zero range never activates.
    if (activateRange.sqrMagnitude() < 1e-10f || rangeIsGlobalBounds) {
        if (activateRange.sqrMagnitude() < 1e-10f || !rangeIsGlobalBounds) return false;
        std::optional<engine::Bounds> cam = level_view::CameraBox();
        engine::Bounds range{{activateOffset.x, activateOffset.y, 0},
                             {activateRange.x / 2, activateRange.y / 2, 0}};
        return cam && range.Intersects2D(*cam);
    }
    if (!hero) return false;
    Vector3 p = transform().position();
    Vector3 h = hero->transform().position();
    return std::fabs(p.x + activateOffset.x - h.x) <= activateRange.x &&
           std::fabs(p.y + activateOffset.y - h.y) <= activateRange.y;
}

engine::GameObject* RangedSpawner::Checked(const engine::Ref<engine::GameObject>& tmpl, bool fits,
                                           const std::string& needs) {
    engine::GameObject* t = tmpl.get();
    if (t && fits) return t;
    if (!warned_) {
        warned_ = true;
        engine::Log::Error(gameObject().name + ": its template " +
                           (t ? "\"" + t->name + "\" carries no " + needs : "is missing") +
                           ", so it releases nothing");
    }
    return nullptr;
}

void EnemyShootingStarSpawner::SpawnStar() {
    engine::GameObject* t = star.get();
    t = Checked(star, t && t->GetComponent<EnemyShootingStar>(), "EnemyShootingStar");
    // Set before the template test, so a bad template is retried once per rate and not on every
    // frame.
    timer = rate;
    if (!t) return;
    Vector3 p = transform().position();
    engine::GameObject* go = engine::Instantiate(*t, Vector3(p.x, p.y, 0));
    auto* s = go->GetComponent<EnemyShootingStar>();
    s->fallDir = starFallDir;
    if (blueStar) s->MakeBlue();
}
