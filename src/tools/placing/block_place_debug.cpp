// The placing controller's debug keys: play speed and the free camera. They work in development
// builds and while the game manager's debug mode is on.
#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"

using engine::Time;

// gm is looked up again on each frame until an instance exists. DebugStep and ScrollModeStep use
// the inputs without a null check, and DebugStep does the same with gm, so these tests must stay
// ahead of the call.
void BlockPlaceController::Update() {
    if (!gm) gm = GameManager::Instance;
    if (!gm || !playerInputs || !(kDevelopmentBuild || gm->debugMode)) return;
    DebugStep();
}

void BlockPlaceController::DebugStep() {
    const PlayerInputs& in = *playerInputs;
    if (in.CapsLock.WasPressed()) {
        // A toggle between stopped and full speed: a speed other than 0 stops time, and the next
        // press starts it at 1, so an earlier 0.5 is not restored.
        gm->gamePlaySpeed = gm->gamePlaySpeed == 0 ? 1.0f : 0.0f;
        Time::timeScale = gm->gamePlaySpeed;
    }
    if (in.Tab.IsPressed() && (in.DpadUp.WasPressed() || in.DpadDown.WasPressed())) {
        float speed = gm->gamePlaySpeed;
        if (in.DpadUp.WasPressed()) speed += 0.1f;
        if (in.DpadDown.WasPressed()) speed -= 0.1f;
        // Snaps to whole tenths. The 1e-4 absorbs float error: a scaled sum of 7.99995 becomes
        // 8.00005 and floors to 8, not 7. Past the ends the speed wraps, so 1.1 becomes 0 and -0.1
        // becomes 1.
        speed = std::floor(speed * 10 + 1e-4f) / 10;
        if (speed > 1) speed = 0;
        if (speed < 0) speed = 1;
        gm->gamePlaySpeed = speed;
        Time::timeScale = speed;
        PlaySound(gm->pauseSound, 1);
        StartRoutine(ShowMessage(
            std::to_string(static_cast<int>(std::lround(Time::timeScale * 100))) + "%", 0.5f));
    }
    ScrollModeStep();
}

void BlockPlaceController::ScrollModeStep() {
    const PlayerInputs& in = *playerInputs;
    Player* hero = player ? player.get() : Player::Instance.get();
    engine::Camera* cam = engine::Camera::main();
    auto heroOn = [&](bool on) {
        if (!hero) return;
        hero->noCollisions = !on;
        hero->SetEnabled(on);
        if (auto* box = hero->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
    };
    if (!scrollMode) {
        if (!in.Select.WasPressed()) return;
        scrollMode = true;
        heroOn(false);
        // The rig's offset is saved and zeroed while the free camera runs, and leaving the mode
        // writes it back. Without a rig there is no offset to touch.
        if (engine::Vector2* offset = ToolCamera::PlayerCameraOffset()) {
            camManOffsetScrollMode = *offset;
            *offset = {0, 0};
        }
        return;
    }
    if (!cam) return;
    engine::Transform& t = cam->transform();
    const engine::Vector3 at = t.position();
    if (in.Select.WasPressed()) {
        // The hero is moved to the camera's spot while its collisions are still off; heroOn(true)
        // then switches them back on there.
        if (hero) hero->transform().SetPosition({at.x, at.y, 0});
        scrollMode = false;
        heroOn(true);
        if (engine::Vector2* offset = ToolCamera::PlayerCameraOffset())
            *offset = camManOffsetScrollMode;
        return;
    }
    // Real frame time keeps the camera moving at play speed 0. At 1/60 s a frame, 255 units a
    // second gives a step of 4.25.
    const float step = 255 * Time::unscaledDeltaTime;
    engine::Vector3 move;
    if (in.DpadRight.IsPressed())
        move = {step, 0, 0};
    else if (in.DpadLeft.IsPressed())
        move = {-step, 0, 0};
    if (in.DpadUp.IsPressed())
        move = {0, step, 0};
    else if (in.DpadDown.IsPressed())
        move = {0, -step, 0};
    const engine::Vector3 now = at + move;
    t.SetPosition(now);
    ToolCamera::PlaceRig({now.x, now.y, 0});
    const bool moving = move.x != 0 || move.y != 0;
    if (hero) hero->transform().SetPosition({now.x, now.y + (moving ? 15.0f : 0.0f), 0});
}
