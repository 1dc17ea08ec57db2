/*
 * Runs what happens when bodies, ground covers and lava drops meet liquid zones. Trigger callbacks
 * start the effects, while the Update methods count down timers and, in the cool-lava zone, look
 * for drops as well. A cooled drop is destroyed and replaced by blocks, which then step through
 * their own life on a single timer. Sounds go through the game manager's audio manager, and a
 * missing manager, clip or particle just leaves that effect out.
 */
#include "level/liquids/water_zones.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/covers/ground_cover.h"
#include "level/drops/droplet.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Gives null while there is no game manager, so callers must test the result.
AudioManager* Audio() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->am.get() : nullptr;
}

}  // namespace

// Water area

void WaterArea::Start() {
    player = Player::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    am = Audio();
}

void WaterArea::Play(const Sound& clip) {
    // Looked up again here in case the game manager was not there yet when Start ran.
    if (!am) am = Audio();
    if (AudioManager* a = am.get(); a && clip) a->Play(clip, 1, 0, 0, 1, false, -1, false);
}

void WaterArea::Update() {
    const float dt = engine::Time::deltaTime;
    // The surface texture sways slowly sideways.
    if (engine::SpriteRenderer* r = sr.get(); r && r->sharedMaterial())
        r->material().SetFloat("_xOffset", std::sin(sinTime * 0.5f) * 0.5f);
    // The sine takes half of this time, so one full sway lasts 4 pi, about 12.6 seconds, and
    // shifts the texture by up to 0.5 either way.
    sinTime += dt;
    clearWaterListTimer -= dt;
    // The whole list goes at once, half a second after the latest recorded exit; each new exit
    // restarts the wait for every body in it.
    if (clearWaterListTimer < 0 && !waterList.empty()) {
        engine::Log::Info("clear list");
        waterList.clear();
    }
}

// The surface lies 0.33 below the area's own origin: for an area at y 2, a body above 1.67 counts
// as near. Bodies entering or leaving deeper down make no splash.
bool WaterArea::NearSurface(const engine::GameObject& go) const {
    return go.transform().position().y > transform().position().y - 0.33f;
}

void WaterArea::OnTriggerEnter2D(engine::Collider2D& col) {
    engine::GameObject& go = col.gameObject();
    const bool near = NearSurface(go);
    if (near && splash) engine::Instantiate(*splash, go.transform().position());
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    // Only a living hero's chili goes out; a dead one or one in the bubble keeps his state.
    if (hero && &go == &hero->gameObject() && hero->chili && !hero->dead &&
        hero->state != "death" && hero->state != "easyBubble") {
        // Returning after the steam sound keeps the splash sound from playing over it. The splash
        // particle was already made above, if the hero was near the surface.
        hero->StopChili();
        Play(steamSound);
        return;
    }
    if (near) Play(splashSound);
}

void WaterArea::OnTriggerExit2D(engine::Collider2D& col) {
    engine::GameObject& go = col.gameObject();
    // A body bobbing at the surface splashes on its first exit and is then ignored until the list
    // is cleared.
    if (waterList.count(&go)) return;
    if (!NearSurface(go)) return;
    if (splash) engine::Instantiate(*splash, go.transform().position());
    Play(splashSound);
    // The address serves as a key and is not dereferenced later, so a body destroyed in the
    // meantime does no harm here.
    waterList.insert(&go);
    clearWaterListTimer = 0.5f;
}

// Water interaction

void WaterInteraction::Start() {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
}

void WaterInteraction::Update() {
    life -= engine::Time::deltaTime;
    if (life <= 0) engine::Destroy(&gameObject());
}

void WaterInteraction::OnTriggerStay2D(engine::Collider2D& col) {
    auto* cover = col.gameObject().GetComponent<DropletGroundCover>();
    if (!cover) return;
    // Read before the cover is washed away, so the particle's place does not depend on what that
    // call does to the cover.
    const Vector2 at = cover->transform().position();
    cover->WashAway();
    WashAway(at);
}

void WaterInteraction::WashAway(Vector2 at) {
    // Places are told apart by exact height alone: two covers at the same y share one particle,
    // whatever their x. Both covers are still washed away, as that happens in the caller.
    if (!washedLocations.insert(at.y).second) return;
    if (washOffParticle) engine::Instantiate(*washOffParticle, Vector3(at.x, at.y, 0));
}

// Cool-lava zone

void CoolLavaZone::Update() {
    auto* zone = GetComponent<engine::Collider2D>();
    if (!zone) return;
    const engine::Bounds b = zone->bounds();
    for (Droplet* drop : engine::World::Current().FindObjectsOfType<Droplet>())
        if (b.Contains2D(drop->transform().position())) Cool(*drop);
}

void CoolLavaZone::OnTriggerEnter2D(engine::Collider2D& col) {
    if (auto* drop = col.gameObject().GetComponent<Droplet>()) Cool(*drop);
}

void CoolLavaZone::Cool(Droplet& dropRef) {
    Droplet* drop = &dropRef;
    // Update and the trigger callback can both find the same drop before it is really gone;
    // without this test it would leave blocks twice.
    if (drop->gameObject().destroyRequested()) return;
    const float x = drop->transform().position().x;
    MakeBlock({x, 0});
    if (makeLeftAndRight) {
        // A drop at x 3 asks for blocks at 3, 2.5 and 3.5, each tested for room on its own.
        MakeBlock({x - 0.5f, 0});
        MakeBlock({x + 0.5f, 0});
    }
    engine::Destroy(&drop->gameObject());
}

void CoolLavaZone::MakeBlock(Vector2 pos) {
    // The height comes from the zone, not from the argument, so blocks line up in a row however
    // deep the drop was found.
    const Vector2 at(pos.x, transform().position().y + 0.25f);
    if (lavaBlock && CheckIfBlockIsOpen(at))
        engine::Instantiate(*lavaBlock, Vector3(at.x, at.y, 0));
}

bool CoolLavaZone::CheckIfBlockIsOpen(Vector2 pos) const {
    // Tests a single point, the new block's centre, against the chosen layers.
    return engine::Physics2D::OverlapPoint(pos, collisionLayer) == nullptr;
}

// Cooled lava

void CooledLava::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Hidden until the first timer runs out. Update reads the renderer's enabled state as the sign
    // that the block has not appeared yet.
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(false);
}

void CooledLava::Play(const Sound& clip, float pitch, float variance) {
    if (AudioManager* a = am.get(); a && clip) a->Play(clip, 1, variance, 0, pitch, false, -1, false);
}

void CooledLava::Start() {
    am = Audio();
    GameManager* gm = GameManager::Instance.get();
    cam = gm ? gm->cam.get() : nullptr;
    if (!anim) anim = GetComponent<engine::Animator>();
    Play(steamAppearSound, 0.7f, 0.15f);
    if (steamAppear) engine::Instantiate(*steamAppear, transform().position());
}

// Without a camera this is false, so the block breaks silently.
bool CooledLava::OnScreen() const {
    GameCamera* c = cam.get();
    return c && std::fabs(transform().position().x - c->transform().position().x) < 5.5f;
}

// Each time the timer drops below 0 the block takes one step: appear, shake, then break. With the
// defaults that is 0.1, then 3, then 1 second, about 4.1 in all. A block with no renderer skips
// the first step and starts shaking after 0.1.
void CooledLava::Update() {
    timer -= engine::Time::deltaTime;
    if (timer >= 0) return;
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (r && !r->enabled()) {
        r->SetEnabled(true);
        timer = life;
        return;
    }
    if (!shaking) {
        shaking = true;
        timer = shakeTime;
        if (engine::Animator* a = anim.get(); a && shake) a->Play(shake);
        return;
    }
    const Vector3 p = transform().position();
    if (breakParticle) engine::Instantiate(*breakParticle, p);
    if (breakParticle2) engine::Instantiate(*breakParticle2, p);
    if (OnScreen()) Play(breakSound, 1, 0);
    engine::Destroy(&gameObject());
}
