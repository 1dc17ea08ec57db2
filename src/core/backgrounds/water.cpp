/*
 * WaterScrolling turns camera travel and elapsed time into one texture offset shared by both water
 * layers. WaterSplash answers trigger contacts with the player by spawning an effect and playing a
 * sound.
 */
#include "core/backgrounds/water.h"

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

void WaterScrolling::Start() {
    if (GameManager* gm = GameManager::Instance.get()) cam = gm->cam;
    if (!cam) cam = engine::FindObjectOfType<GameCamera>();
    if (GameCamera* c = cam.get()) lastCamPos = c->transform().position();
    engine::SpriteRenderer* f = front.get();
    const float width = f && f->sprite ? f->sprite->size().x : 0;
    // Scales travel to the front sprite's width: a width of 4 gives 0.0078125 per unit. Without a
    // width the rate is 0 and the water stands still.
    unitRate = width > 0 ? 0.03125f / width : 0;
}

void WaterScrolling::LateUpdate() {
    GameCamera* c = cam.get();
    if (!c) return;
    const Vector3 p = c->transform().position();
    camDelta = p.x - lastCamPos.x;
    // At that rate, 2 units of camera travel add 0.015625. lastCamPos is updated below, after its
    // use, so each delta covers one frame.
    xOffset += camDelta * unitRate + engine::Time::deltaTime * scrollXSpeed * unitRate;
    for (engine::SpriteRenderer* r : {front.get(), back.get()})
        if (r) r->material().SetFloat("_xOffset", xOffset);
    lastCamPos = p;
}

void WaterSplash::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    const Vector3 p = other.transform().position();
    Splash({p.x, p.y});
}

void WaterSplash::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Walking out on the ground makes no splash; jumping or falling out does.
    if (Links::Hero().View().grounded) return;
    const Vector3 p = other.transform().position();
    Splash({p.x, p.y});
}

// Effect and sound are independent: either may be unset, and a missing audio manager just means
// silence.
void WaterSplash::Splash(Vector2 pos) {
    if (engine::GameObject* s = splash.get()) engine::Instantiate(*s, Vector3{pos.x, pos.y, 0});
    if (!splashSound) return;
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* am = gm ? gm->am.get() : nullptr)
        am->Play(splashSound, 1, 0, 0, 1, false, -1, false);
}
