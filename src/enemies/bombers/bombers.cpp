// The bomb drop, the bomber's flight and hum, the bomb's landing, the dart's flight and the gull
// spawner's release.
#include "enemies/bombers/bombers.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// The factor has to change before Enemy::Start, which sizes the trigger box from it. With no bomb
// set, a body 1 unit wide gets a trigger 0.55 wide.
void BombDropper::Start() {
    if (!bomb) shrinkColliderBy = 0.55f;
    Enemy::Start();
}

// Compares x alone, so height plays no part. The test is strict: an xRange of 0 is never in range.
bool BombDropper::InRange() const {
    Player* hero = player.get();
    if (!hero) return false;
    return std::fabs(hero->transform().position().x - transform().position().x) < xRange;
}

// After a drop, doppedBomb holds the next one back until the timer falls below 0. From then on the
// flag stays clear, so a hero who comes into range later is bombed at once, with no fresh wait.
void BombDropper::DropStep() {
    cooldownTimer -= Time::deltaTime;
    if (cooldownTimer < 0 || !doppedBomb) {
        doppedBomb = false;
        if (InRange()) DropBomb();
    }
}

// With no template it returns before the flag and timer change, so nothing counts as dropped.
void BombDropper::DropBomb() {
    engine::GameObject* t = bomb.get();
    if (!t) return;
    doppedBomb = true;
    cooldownTimer = cooldown;
    Vector3 p = transform().position();
    engine::Instantiate(*t, Vector3(p.x, p.y, 0));
}

// Bomber.

void EnemyBomber::DropBomb() {
    // Checked here as well as in the base, so that no drop sound plays without a bomb.
    if (!bomb) return;
    BombDropper::DropBomb();
    if (bombDropSound)
        if (AudioManager* a = am.get()) a->Play(bombDropSound, 0.65f, 0, 0, 1, false, -1, false);
}

void EnemyBomber::States() {
    // Runs ahead of the state test, so bombs can fall in states other than "normal".
    DropStep();
    if (state != "normal") return;
    velocity.x = facing * speed;
    FlyingSound();
}

// soundOn means this bomber started the loop itself. If the slot is already playing, the flag
// stays as it was, so a bomber that did not start the hum will not stop it.
void EnemyBomber::FlyingSound() {
    if (!loopFlyingSound) return;
    AudioManager* a = am.get();
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (!a || !cam) return;
    float d = Vector2::Distance(Vector2(transform().position()), Vector2(cam->transform().position()));
    if (d < 8.5f) {
        if (!a->IsPlaying(slot)) {
            a->Play(loopFlyingSound, 1, 0, 0, 1, true, slot, false);
            soundOn = true;
        }
    } else if (soundOn) {
        StopHum();
    }
}

void EnemyBomber::StopHum() {
    if (!soundOn) return;
    if (AudioManager* a = am.get()) a->Stop(slot);
    soundOn = false;
    paused = false;
}

// While the game is paused the slot is turned down each frame; the paused flag then makes the
// restore to 1 happen once. The bomber is removed when the hero is more than 18 units to its
// right: hero at 30 and bomber at 11 gives 19, so it goes.
void EnemyBomber::LateUpdate() {
    AudioManager* a = am.get();
    bool gamePaused = gm && gm->pause;
    if (a && gamePaused && soundOn) {
        a->AlterSlot(slot, 1, 0.000001f);
        paused = true;
    } else if (a && paused && !gamePaused && soundOn) {
        a->AlterSlot(slot, 1, 1);
        paused = false;
    }
    Player* hero = player.get();
    if (activated && hero && hero->transform().position().x - transform().position().x > 18) {
        StopHum();
        engine::Destroy(&gameObject());
    }
}

void EnemyBomber::Squish(engine::Transform* t) {
    if (dead || frozen) return;
    // The hum stops first; the guard above has already turned away a dead or frozen bomber.
    StopHum();
    Enemy::Squish(t);
    Spawn(squishParticle, transform().position());
}

void EnemyBomber::KillEnemy() {
    StopHum();
    Enemy::KillEnemy();
}

void EnemyBomber::OnDestroy() {
    // A hum left on would drone on through the rest of the level.
    StopHum();
    Enemy::OnDestroy();
}

// Bomb.

void EnemyBomb::Start() {
    Enemy::Start();
    // Must follow Enemy::Start, which overwrites gravity with the hero's. A hero gravity of -20
    // becomes -13 at the default 0.65.
    gravity *= gravityMod;
}

void EnemyBomb::States() {
    // The contact flag comes from an earlier move, because Enemy::Update runs States before
    // MoveEnemy.
    if (state == "normal" && collisions.below) Explode();
}

// Can be called by States or as a registered operation; exploded_ limits the effect, shake and
// sound to one burst.
void EnemyBomb::Explode() {
    if (exploded_) return;
    exploded_ = true;
    Spawn(exlposion, transform().position());
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (CameraShake* shake = cam ? cam->shake.get() : nullptr)
        shake->SinShakeCamera({0, 5}, 0.5f, 1, true, true, false);
    if (explosionSound)
        if (AudioManager* a = am.get()) a->Play(explosionSound, 1, 0, 0, 1, false, -1, false);
    engine::Destroy(&gameObject());
}

// Dart.

void EnemyDart::States() {
    engine::Transform& t = transform();
    // A dart placed with a negative x scale is turned into an unscaled one, once. The sprite flip,
    // both box offsets and the speed take over the mirroring: an offset of 0.25 becomes -0.25, and
    // speed 2 with facing -1 now gives velocity +2.
    if (!mirrored_ && t.localScale().x < 0) {
        mirrored_ = true;
        t.SetLocalScale({1, 1, 1});
        if (engine::SpriteRenderer* s = sr.get()) s->flipX = !s->flipX;
        for (engine::BoxCollider2D* box : {collider2d.get(), enemyTrigger.get()})
            if (box) box->SetOffset({-box->offset().x, box->offset().y});
        speed = -speed;
    }
    DropStep();
    if (state == "normal") velocity.x = facing * speed;
    // Tested after velocity.x is set, so the rays cover the step about to be made.
    // dontPlayBounceOn goes up before Squish to silence the stomp sound, and "hit" keeps this
    // branch from running again.
    if (HCol(velocity * Time::deltaTime) && state != "hit") {
        dontPlayBounceOn = true;
        Squish(nullptr);
        PlaySound(hitWallSound);
        state = "hit";
    }
    Player* hero = player.get();
    if (hero && std::fabs(t.position().x - hero->transform().position().x) > addedVanishRange + 10)
        engine::Destroy(&gameObject());
}

// Casts a row of rays from the leading bottom corner upward, each as long as the step plus
// skinWidth. Hits on the dart itself and on objects tagged Cloud or Rope are passed over; the
// first other hit on the arrowCollide layers ends the search. A step of 0 looks right.
bool EnemyDart::HCol(Vector2 moveAmount) {
    UpdateRaycastOrigins();
    float dirX = moveAmount.x < 0 ? -1.0f : 1.0f;
    Vector2 origin = dirX < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    float length = std::fabs(moveAmount.x) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 from = origin + Vector2(0, horizontalRaySpacing * static_cast<float>(i));
        engine::Physics2D::RaycastNonAlloc(from, {dirX, 0}, length, arrowCollide, hits_);
        for (const engine::RaycastHit2D& h : hits_) {
            if (!h.collider || &h.collider->gameObject() == &gameObject()) continue;
            const engine::GameObject& go = h.collider->gameObject();
            if (!go.CompareTag("Cloud") && !go.CompareTag("Rope")) return true;
        }
    }
    return false;
}

void EnemyDart::Squish(engine::Transform* t) {
    if (dead || frozen) return;
    Enemy::Squish(t);
    if (!dontPlayBounceOn) PlaySound(bounceOnDart);
    engine::GameObject* p = Spawn(squishParticle, transform().position());
    // Turns the effect to match the sprite's flip.
    if (p && sr && sr->flipX) p->transform().SetLocalScale({-1, 1, 1});
}

// Gull spawner.

void EnemyGullSpawner::SpawnGull() {
    engine::GameObject* t = gull.get();
    t = Checked(gull, t && t->GetComponent<EnemyBomber>(), "EnemyBomber");
    // Reset before the template check, so an empty gull also waits out a full interval.
    timer = rate;
    if (!t) return;
    Vector3 p = transform().position();
    engine::GameObject* go = engine::Instantiate(*t, Vector3(p.x, p.y, 0));
    auto* b = go->GetComponent<EnemyBomber>();
    b->noCollisions = true;
    // Set by hand, so Enemy::Update drives the gull without waiting for its own range test.
    b->activated = true;
    b->facing = dir;
}
