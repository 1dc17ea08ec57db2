/*
 * Turns a held press into a stop of hero and camera. CursorObjectUpdate compares HeldNow with
 * `watchStopped` to find the frames where a hold starts and ends, and plays the sound and makes or
 * removes the effect there. `playerStopped` separately records that the hero was really taken
 * over, so letting go gives back only what the watch took. End does the same clearing up when the
 * tool is left.
 */
#include "tools/held/stopwatch_co.h"

#include "core/audio/audio_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "player/hero/player.h"
#include "tools/held/held_tool_view.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"

using engine::Vector2;

namespace {

// The states the watch itself leaves the hero in.
bool HeldByWatch(const std::string& state) {
    return state == "stopwatch" || state == "still";
}

}  // namespace

// The watch's own states count too, so the test still passes on later frames of the same hold.
bool StopwatchCO::Stoppable(const std::string& state) {
    return state == "walk" || state == "land" || state == "runstop" || HeldByWatch(state);
}

void StopwatchCO::SubSetup() {
    am = gm ? gm->am : nullptr;
    held_tool_view::SetUpPreview(*this);
    if (preview) {
        anim = preview->GetComponent<engine::Animator>();
        // An animator already on the preview is reused, and one is added only when there is none.
        if (!anim) anim = preview->AddComponent<engine::Animator>();
        anim->unscaledTime = true;
        if (normal) anim->Play(normal, 1);
    }
    player = Player::Instance;
}

bool StopwatchCO::HeldNow() {
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    return PlaceTouchMode(TouchPhase::Stationary) ||
           (in &&
            (in->Click.IsPressed() || in->RightTrigger.IsPressed() || in->AButton.IsPressed()));
}

void StopwatchCO::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioManager* a = am ? am.get() : (gm ? gm->am.get() : nullptr);
    if (clip && a) a->Play(clip, 2, 0, 0, 1, false, -1, false);
}

void StopwatchCO::CursorObjectUpdate() {
    const Vector2 at = held_tool_view::AdjustedPos(*this);
    if (preview) preview->transform().SetPosition({at.x, at.y, 0});
    if (HeldNow()) {
        // `watchStopped` still holds last frame's value here, so the sound and effect start once
        // per hold.
        if (!watchStopped) {
            PlaySound(press);
            MakeStopParticle();
        }
        watchStopped = true;
        if (anim && pressed) anim->PlayUnlessPlaying(pressed, 1);
        ToolCamera::SetCameraMovePercent(0);
    } else {
        if (watchStopped) {
            PlaySound(release);
            KillStopParticle();
            ToolCamera::SetCameraMovePercent(1);
        }
        watchStopped = false;
        if (anim && normal) anim->PlayUnlessPlaying(normal, 1);
    }
    Player* hero = player ? player.get() : Player::Instance.get();
    // The sounds, effect and camera above work without a hero; only the takeover needs one.
    if (!hero) return;
    if (watchStopped) {
        // Tested on every held frame, so a press made in mid-air takes hold once he has landed and
        // is in a stoppable state.
        if (hero->collisions.below && hero->state != "death" && gm && gm->allowBlockPlace &&
            Stoppable(hero->state)) {
            hero->state = "stopwatch";
            playerStopped = true;
        }
    } else if (playerStopped) {
        // Someone else (a boss, a script, the win) took the hero over meanwhile: he is theirs.
        if (HeldByWatch(hero->state)) hero->state = "walk";
        playerStopped = false;
    }
}

void StopwatchCO::MakeStopParticle() {
    // Any earlier effect goes first, so at most one is kept, even when no new one can be made.
    if (stopPartcile) engine::Destroy(stopPartcile.get());
    stopPartcile = nullptr;
    engine::Camera* cam = engine::Camera::main();
    if (!stopParticleRef || !cam) return;
    const engine::Vector3 c = cam->transform().position();
    engine::GameObject* fx = engine::Instantiate(*stopParticleRef, engine::Vector3{c.x, c.y, 0});
    // As a child of the camera, the effect moves along with it.
    fx->transform().SetParent(&cam->transform(), true);
    stopPartcile = fx;
}

void StopwatchCO::KillStopParticle() {
    if (stopPartcile) engine::Destroy(stopPartcile.get());
    // Clearing the reference makes a second call do nothing.
    stopPartcile = nullptr;
}

void StopwatchCO::End() {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (watchStopped && playerStopped && hero && hero->state != "death" &&
        HeldByWatch(hero->state)) {
        hero->state = "walk";
    }
    // Leaving the tool mid-hold also ends the hold's effect and camera stop.
    if (watchStopped) {
        KillStopParticle();
        ToolCamera::SetCameraMovePercent(1);
    }
    // Both flags are reset so that the next use starts as not held, and a press still down then
    // counts as a new hold.
    watchStopped = false;
    playerStopped = false;
    ToolCursor::ShowCursor();
}
