#include "level/small/pachinko_ball.h"

#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

void PachinkoBall::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    ResetBall();
    LookAtBall();
}

void PachinkoBall::Update() {
    LookAtBall();
    timer -= engine::Time::deltaTime;
    if (timer < 0) ResetBall();
}

void PachinkoBall::ResetBall() {
    transform().SetPosition({restPos.x, restPos.y, 0});
    if (engine::Rigidbody2D* body = rb.get()) body->velocity = initialVelocity;
    timer = restTime;
}

void PachinkoBall::LookAtBall() {
    // The rig may join the game manager after the ball has started.
    if (!cameraMan)
        if (GameManager* gm = GameManager::Instance.get()) cameraMan = gm->cameraMan.get();
    CameraMan* rig = cameraMan.get();
    if (!rig) return;
    // The point 0 % of the way from the ball to the hero is the ball; without a hero the rig
    // still needs a second object to look between.
    engine::GameObject* hero = Player::Instance ? &Player::Instance->gameObject() : nullptr;
    rig->SmoothLookAtBetween(&gameObject(), hero ? hero : &gameObject(), 0, 0.01f, false);
}
