/*
 * Lets an umbrella wait until the camera sees it, then fall until a jumping hero catches it.
 * Update sets `active` once, and from the next frame runs GravityStep and then Move. Both trigger
 * callbacks lead to TryGrab, which hands the object over to an UmbrellaButton and removes this
 * component, so the object itself lives on.
 */
#include "level/buttons/umbrella.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/buttons/umbrella_button.h"
#include "player/hero/player.h"
#include "player/session/level_view.h"

using engine::Vector2;
using engine::Vector3;

void Umbrella::Start() {
    Controller2D::Start();
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    // The lookup above comes before this second box is added, so boxCollider2D is the one the
    // umbrella already had, and the size below goes to it.
    gameObject().AddComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* box = boxCollider2D.get())
        box->SetSize({0.75f, 0.75f * expandColliderVertically});
}

void Umbrella::Update() {
    if (grabbed_) return;
    if (!active) {
        engine::Bounds box = level_view::SpriteBoxAt(sr.get(), transform().position(), 0.5f);
        std::optional<engine::Bounds> view = level_view::CameraBox();
        active = view && box.Intersects2D(*view);
        return;
    }
    GravityStep();
    Move(velocity * engine::Time::deltaTime, false);
}

void Umbrella::GravityStep() {
    engine::Animator* a = anim.get();
    if (collisions.above || collisions.below) {
        // Zeroed before gravity is added below, so a resting umbrella keeps one frame's pull and
        // doesn't build up speed.
        velocity.y = 0;
        if (a) a->speed = 0;
    } else if (a) {
        a->speed = 1;
    }
    velocity.y = std::max(velocity.y + gravity * engine::Time::deltaTime, -maxFallSpeed);
}

void Umbrella::OnTriggerEnter2D(engine::Collider2D& col) {
    TryGrab(col);
}

// The hero can already be inside when he enters the "jump" state, so staying is tried as well as
// entering.
void Umbrella::OnTriggerStay2D(engine::Collider2D& col) {
    TryGrab(col);
}

void Umbrella::TryGrab(engine::Collider2D& col) {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (grabbed_ || !hero || &col.gameObject() != &hero->gameObject()) return;
    if (hero->umbrella || hero->state != "jump") return;
    hero->Umbrella();
    // If the hero didn't take it, nothing here has changed yet and a later contact can try again.
    if (!hero->umbrella) return;
    grabbed_ = true;
    engine::Transform& t = transform();
    t.SetPosition(hero->transform().position());
    t.SetLocalPosition({0, 0.15f, 0});
    auto* button = gameObject().AddComponent<UmbrellaButton>();
    button->releaseUmbrellaSound = releaseUmbrellaSound;
    if (grabUmbrellaSound)
        if (AudioManager* a = gm ? gm->am.get() : nullptr)
            a->Play(grabUmbrellaSound, 1, 0, 0, 1, false, -1, false);
    if (engine::SpriteRenderer* s = sr.get()) engine::Destroy(s);
    engine::Destroy(this);
}
