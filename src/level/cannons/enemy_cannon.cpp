/*
 * Times a cannon's shots and fires them. Update asks CheckRangeActivation whether the cannon
 * counts as active, runs the countdown and plays the clip; the ball itself comes later, when the
 * clip's event calls Shoot. Shoot hands the ball its scale and speed, which the ball's own Start
 * then turns into a velocity.
 */
#include "level/cannons/enemy_cannon.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/cannons/enemy_cannonball.h"
#include "player/hero/player.h"
#include "player/session/level_view.h"

using engine::Vector2;
using engine::Vector3;

void EnemyCannon::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    timer = initalWait;
}

void EnemyCannon::Update() {
    active = CheckRangeActivation(0);
    if (!active) return;
    timer -= engine::Time::deltaTime;
    // The first shot waits `initalWait`, later ones `frequency`. The timer restarts in full, so
    // any overshoot is dropped.
    if (timer < 0) {
        timer = frequency;
        if (engine::Animator* a = anim.get(); a && shoot) a->Play(shoot);
    }
}

bool EnemyCannon::CheckRangeActivation(float addedBuffer) {
    std::optional<engine::Bounds> cam = level_view::CameraBox();
    // The sprite's box where it is drawn: its pivot need not be its middle.
    Vector3 at = transform().position();
    if (engine::SpriteRenderer* s = sr.get(); s && s->sprite) {
        const Vector3 c = s->sprite->bounds().center, scale = transform().localScale();
        at = at + Vector3(c.x * scale.x, c.y * scale.y, 0);
    }
    const bool inView =
        cam && level_view::SpriteBoxAt(sr.get(), at, addedBuffer).Intersects2D(*cam);
    // With no range set, being in view decides alone.
    if (activateRange.magnitude() < 0.00001f) return inView;
    if (rangeIsGlobalBounds) {
        // Here the offset is the box's centre in the world, not a shift from the cannon.
        engine::Bounds box{{activateOffset.x, activateOffset.y, 0},
                           {activateRange.x / 2, activateRange.y / 2, 0}};
        return inView || (cam && cam->Intersects2D(box));
    }
    Player* hero = player.get();
    if (!hero) return false;
    const Vector3 p = transform().position(), h = hero->transform().position();
    // The range is the reach to either side: with an x range of 4 and no offset, a hero 3 units
    // left or right counts, while one 5 units away does not, even with the cannon in view.
    return std::fabs(p.x + activateOffset.x - h.x) <= activateRange.x &&
           std::fabs(p.y + activateOffset.y - h.y) <= activateRange.y;
}

void EnemyCannon::Shoot() {
    const Vector3 p = transform().position();
    const float s = transform().localScale().x < 0 ? -1.0f : 1.0f;
    if (engine::GameObject* tmpl = cannonball.get()) {
        engine::GameObject* ball =
            engine::Instantiate(*tmpl, Vector3(p.x + s * firePt.x, p.y + firePt.y - 0.3f, 0));
        ball->transform().SetLocalScale(transform().localScale());
        // The x speed is not mirrored here, because the ball multiplies it by its x scale: angle 1
        // and power 3 give -3, which a scale of -1 turns into 3.
        if (auto* cb = ball->GetComponent<EnemyCannonball>())
            cb->shootSpeed = {-cannonballAngle.x * power, cannonballAngle.y * power};
    }
    if (engine::GameObject* puff = smoke.get())
        engine::Instantiate(*puff, Vector3(p.x + 0.65f * s * firePt.x, p.y + 0.65f * firePt.y, 0));
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && cannonFireSound)
        am->Play(cannonFireSound, 1, 0, 0, 1, false, -1, false);
}
