// The enemy's set-up, its per-frame driver, gravity, waking by view or range, facing and the
// small sound and clip helpers.
#include "enemies/enemy.h"

#include <cmath>
#include <sstream>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/level_view.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// References come first because later steps use them: FaceDirection needs sr, and the hitbox needs
// the body's collider. With no hero, gravity keeps the value it had.
void Enemy::Start() {
    Controller2D::Start();
    gm = GameManager::Instance.get();
    am = gm ? gm->am.get() : nullptr;
    player = Player::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    if (Player* p = player.get()) gravity = p->gravity;
    if (engine::Animator* a = anim.get(); a && defaultClip) a->Play(defaultClip);
    enemyLayer = engine::LayerMask::GetMask({"Enemies"});
    FaceDirection(facing);
    CreateShrunkenHitbox();
}

// Leaves the body solid for movement and adds a smaller trigger at the same offset. At 0.7 a body
// of 1 by 0.5 gets a trigger of 0.7 by 0.35.
void Enemy::CreateShrunkenHitbox() {
    engine::BoxCollider2D* body = collider2d.get();
    if (!body) return;
    body->isTrigger = false;
    auto* trigger = gameObject().AddComponent<engine::BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->SetSize(body->size() * shrinkColliderBy);
    trigger->SetOffset(body->offset());
    enemyTrigger = trigger;
}

// Runs gravity, then States, then the move, so States has the last word on velocity and sees
// contacts from earlier moves. A stun replaces both States and the move. Waking happens at the
// end, so States first runs on the following frame.
void Enemy::Update() {
    if (frozen) Frozen();
    if (!dead && !frozen && activated) {
        Gravity();
        if (stunTimer > 0) {
            stunTimer -= Time::deltaTime;
            engine::Transform& t = transform();
            // The shake changes sign each frame, so the steps cancel out: a stunShake of 2 moves
            // it 0.0625 units one way, then back.
            t.SetPosition(t.position() + Vector3(stunShake / 32, 0, 0));
            stunShake = -stunShake;
            // A stun that ends on exactly 0 would otherwise leave the enemy harmless for good.
            if (stunTimer <= 0)
                if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(true);
        } else {
            States();
            MoveEnemy();
        }
        return;
    }
    if (activeImmediatly)
        activated = true;
    else if (!activated)
        activated = CheckRangeActivation(0);
}

void Enemy::MoveEnemy() {
    Move(velocity * Time::deltaTime, false);
}

void Enemy::Gravity() {
    if (!useGravity) return;
    FallUnderGravity(velocity, collisions, gravity, Time::deltaTime);
}

engine::Bounds Enemy::SpriteBox(float grow) const {
    return level_view::SpriteBoxAt(sr.get(), transform().position(), grow);
}

// Has three modes: a zero activateRange tests the sprite against the camera, a global range tests
// a fixed world box against the hero, and otherwise the hero's distance is measured. addedBuffer
// matters in the camera mode alone. A missing or disabled hero is never in range.
bool Enemy::CheckRangeActivation(float addedBuffer) {
    Player* hero = player.get();
    if (!hero || !hero->enabled()) return false;
    std::optional<engine::Bounds> cam = level_view::CameraBox();
    bool inRange = cam && SpriteBox(addedActivationBounds + addedBuffer).Intersects2D(*cam);
    if (activateRange.sqrMagnitude() < 1e-10f) return inRange;

    Vector3 heroPos = hero->transform().position();
    if (rangeIsGlobalBounds) {
        engine::Bounds heroBox;
        if (engine::BoxCollider2D* box = hero->collider2d.get()) {
            Vector2 c = Vector2(heroPos) + box->offset();
            heroBox = {{c.x, c.y, 0}, {box->size().x / 2, box->size().y / 2, 0}};
        } else {
            heroBox.center = {heroPos.x, heroPos.y, 0};
        }
        // Here the offset is a world centre and the range a full size: offset (10, 0) and range
        // (6, 4) cover x 7 to 13 and y -2 to 2.
        engine::Bounds range{{activateOffset.x, activateOffset.y, 0},
                             {activateRange.x / 2, activateRange.y / 2, 0}};
        return range.Intersects2D(heroBox);
    }

    Vector3 p = transform().position();
    // In this mode the range reaches that far to each side: 6 means 6 left and 6 right of the
    // offset point.
    Vector2 dist(std::fabs(p.x + activateOffset.x - heroPos.x),
                 std::fabs(p.y + activateOffset.y - heroPos.y));
    inRange = dist.x <= activateRange.x && dist.y <= activateRange.y;
    if (activateDebug) {
        std::ostringstream line;
        line << "in range: " << (inRange ? "True" : "False") << " range:" << dist
             << " activate range:" << activateRange;
        engine::Log::Info(line.str());
    }
    // The sound marks the moment the hero comes into range, not every frame he stays in it.
    if (inRange && !wasInLocalRange_ && activateSound) PlaySound(activateSound, Time::timeScale);
    wasInLocalRange_ = inRange;
    return inRange;
}

// The buffer shrinks the view instead of growing the sprite: with 1, each edge moves in by 0.5, so
// the sprite must come further in to count. Without a camera box the answer is false.
bool Enemy::OnScreen(float buffer) {
    std::optional<engine::Bounds> cam = level_view::CameraBox();
    if (!cam) return false;
    engine::Bounds view = *cam;
    view.extents.x -= buffer / 2;
    view.extents.y -= buffer / 2;
    return SpriteBox(0).Intersects2D(view);
}

// An unflipped sprite faces left. A dir of 0 changes nothing.
void Enemy::FaceDirection(float dir) {
    if (dir < 0) {
        if (engine::SpriteRenderer* s = sr.get()) s->flipX = false;
        facing = -1;
    } else if (dir > 0) {
        if (engine::SpriteRenderer* s = sr.get()) s->flipX = true;
        facing = 1;
    }
}

// Toggles the flip rather than setting it, so a picture with its own flip rule, such as the ant's
// on a ceiling, stays right.
void Enemy::FlipFacing() {
    facing = -facing;
    if (engine::SpriteRenderer* s = sr.get()) s->flipX = !s->flipX;
}

void Enemy::FacePlayer() {
    Player* hero = player.get();
    if (!hero) return;
    float heroX = hero->transform().position().x;
    float x = transform().position().x;
    // Equal x turns neither way, and after a turn here the next test cannot also pass.
    if (heroX < x && facing > 0) FlipFacing();
    if (heroX > x && facing < 0) FlipFacing();
}

void Enemy::FaceMovementDir() {
    if (velocity.x != 0) FaceDirection(velocity.x >= 0 ? 1.0f : -1.0f);
}

// Mirrors through the scale, which carries child objects along, and replaces whatever scale was
// set with 1 or -1 in x.
void Enemy::FaceDirectionFlipScale(float dir) {
    if (dir < 0) {
        transform().SetLocalScale({1, 1, 1});
        facing = -1;
    } else if (dir > 0) {
        transform().SetLocalScale({-1, 1, 1});
        facing = 1;
    }
}

// Without forceReset a clip already playing carries on, so States can ask for it each frame.
void Enemy::PlayAnim(const Clip& clip, bool forceReset) {
    engine::Animator* a = anim.get();
    if (!a || !clip) return;
    if (forceReset)
        a->Play(clip);
    else
        a->PlayUnlessPlaying(clip);
}

void Enemy::PlaySound(const Sound& clip, float pitch) {
    if (!clip) return;
    if (AudioManager* a = am.get()) a->Play(clip, 1, 0, 0, pitch, false, -1, false);
}

void Enemy::PlaySoundDelay(Sound sound, float delay) {
    StartRoutine(SoundDelayRoutine(std::move(sound), delay));
}

// Takes the sound by value so that the coroutine holds its own reference through the wait, after
// the caller has returned.
engine::Routine Enemy::SoundDelayRoutine(Sound sound, float delay) {
    co_await engine::WaitForSeconds(delay);
    PlaySound(sound);
}

// Returns null for an empty template, so a caller must check before using the result.
engine::GameObject* Enemy::Spawn(const engine::Ref<engine::GameObject>& tmpl, Vector2 at) {
    engine::GameObject* t = tmpl.get();
    if (!t) return nullptr;
    return engine::Instantiate(*t, Vector3(at.x, at.y, 0));
}

// Switches the solid body and the touch trigger together; either may be absent.
void Enemy::EnableBody(bool on) {
    if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(on);
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(on);
}
