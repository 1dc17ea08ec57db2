/*
 * Keeps one looping sound in step with however many planks are turning. PlaySound raises a flag
 * during the frame, and LateUpdate, which runs after the Update calls, reads and lowers it,
 * stopping the loop when nobody raised it.
 */
#include "level/planks/moving_block_tick_sound.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"

void MovingBlockTickSound::Start() {
    if (GameManager* g = GameManager::Instance.get()) am = g->am.get();
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MovingBlockTickSound::OnDestroy() {
    // A surplus instance being destroyed must not clear the reference to the real one.
    if (Instance.get() == this) Instance.reset();
}

bool MovingBlockTickSound::InRange(engine::Vector2 position) const {
    // The game camera rides on the main camera's object; either names the view's centre.
    const engine::Component* cam = nullptr;
    if (GameManager* g = GameManager::Instance.get()) cam = g->cam.get();
    if (!cam) cam = engine::Camera::main();
    if (!cam) return false;
    // With the default buffer of 4 this reaches 4 / 2 + 4 = 6 units to either side.
    return std::fabs(position.x - cam->transform().position().x) <= sizeBuffer / 2 + 4;
}

void MovingBlockTickSound::PlaySound(engine::Vector2 position) {
    if (!InRange(position)) return;
    foundOne = true;
    AudioManager* a = am.get();
    if (!a && GameManager::Instance) am = a = GameManager::Instance->am.get();
    if (!a || !sound) return;
    // Started only when the slot is silent, so several planks asking in one frame do not restart
    // the loop.
    if (!a->IsPlaying(slot)) a->Play(sound, 1.5f, 0, 0, 0.6f, true, slot, false);
    soundOn = true;
}

void MovingBlockTickSound::LateUpdate() {
    if (!foundOne && soundOn) {
        if (AudioManager* a = am.get()) a->Stop(slot);
        soundOn = false;
    }
    foundOne = false;
}
