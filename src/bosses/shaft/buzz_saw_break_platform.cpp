/*
 * Destroys placed objects that touch the saws and adds debris, sound and a shake. The shake is
 * shared with `RisingBuzzSaws` through `normalShake`: it is cleared here when the sine shake takes
 * over, and the saws' own `Shake` raises it again once that has run out.
 */
#include "bosses/shaft/buzz_saw_break_platform.h"

#include "bosses/shaft/rising_buzz_saws.h"
#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"

void BuzzSawBreakPlatform::Start() {
    if (GameManager* g = GameManager::Instance.get()) {
        am = g->am.get();
        cam = g->cam.get();
    }
}

void BuzzSawBreakPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    // An object already due for destruction is skipped, so a second contact does not give debris
    // and sound twice.
    if (go.tag != "Placed Object" || go.destroyRequested()) return;
    DestroyObject(&go.transform());
}

void BuzzSawBreakPlatform::DestroyObject(engine::Transform* t) {
    if (!t) return;
    engine::GameObject& go = t->gameObject();
    if (makeBreakParticles) {
        engine::GameObject* debris = blockParticles.get();
        // The whole name has to match, suffix included. A spring with no `springParticles` set
        // gets no debris at all, not the block's.
        if (go.name == "Spring(Clone)") debris = springParticles.get();
        if (go.name == "Wood Platform(Clone)") debris = woodParticles.get();
        if (debris) engine::Instantiate(*debris, t->position(), engine::Quaternion::identity());
        if (AudioManager* a = am.get(); a && destroyBlockSound)
            a->Play(destroyBlockSound, 1, 0, 0, 1, false, -1, false);
        RisingBuzzSaws* saws = risingBuzzSaws.get();
        GameCamera* c = cam.get();
        CameraShake* s = c ? c->shake.get() : nullptr;
        // Further blocks shredded during the sine shake do not restart it, as `normalShake` is
        // still down.
        if (saws && s && saws->normalShake) {
            saws->normalShake = false;
            s->shakeTimer = 0;
            s->sinTotalTime = 0;
            s->shaking = false;
            s->SinShakeCamera({0, 5}, 0.5f, 1.1f, false, true, true);
        }
    }
    engine::Destroy(&go);
}
