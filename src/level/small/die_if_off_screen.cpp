/*
 * Looks up the main camera once in Start and compares x positions each frame; without a camera
 * nothing is removed.
 */
#include "level/small/die_if_off_screen.h"

#include "engine/object/world.h"
#include "engine/render/camera.h"

void DieIfOffScreen::Start() {
    cam = engine::Camera::main();
}

void DieIfOffScreen::Update() {
    if (!cam) return;
    if (transform().position().x < cam->transform().position().x - dieIfOffscreenLeft)
        engine::Destroy(&gameObject());
}
