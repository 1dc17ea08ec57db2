/*
 * Runs a screen wipe by changing one cutoff value on a material borrowed from the pixel-perfect
 * renderer. Transition picks the direction, curve and mask, and Update then moves the cutoff on
 * real time until the wipe is over. A mask stores for each pixel how late it is covered, so the
 * shape of the wipe lies in the texture.
 */
#include "core/camera/camera_transition.h"

#include <algorithm>
#include <cmath>

#include "core/camera/pixel_perfect_renderer.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"

namespace {

void SetMask(engine::Texture& t, int x, int y, float v) {
    v = engine::mathf::Clamp01(v);
    t.SetPixel(x, y, {v, v, v, 1});
}

}  // namespace

std::shared_ptr<engine::Texture> CameraTransition::MakeCircleMask(int width, int height) {
    auto t = std::make_shared<engine::Texture>(width, height);
    t->name = "[Generated] circle wipe";
    const float cx = width * 0.5f, cy = height * 0.5f;
    const float far = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The half pixel measures from pixel centres. Values fall from nearly 1 in the middle
            // to nearly 0 in the corners, so a growing cutoff covers the corners first and the
            // middle last.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            SetMask(*t, x, y, 1 - std::sqrt(dx * dx + dy * dy) / far);
        }
    t->SetFilterMode(engine::FilterMode::Bilinear);
    t->Apply();
    return t;
}

std::shared_ptr<engine::Texture> CameraTransition::MakeCheckerMask(int width, int height,
                                                                   int cell) {
    auto t = std::make_shared<engine::Texture>(width, height);
    t->name = "[Generated] checker wipe";
    const float half = cell * 0.5f;
    const float far = std::sqrt(2 * half * half);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // One parity of cells closes in the first half of the wipe, the other in the second;
            // each cell closes from its corners to its centre.
            int parity = ((x / cell) + (y / cell)) % 2;
            float dx = (x % cell) + 0.5f - half, dy = (y % cell) + 0.5f - half;
            float inCell = 1 - std::sqrt(dx * dx + dy * dy) / far;
            // With a cell of 16, parity 0 takes values from about 0.03 to 0.47 and parity 1 from
            // about 0.53 to 0.97, so the two halves of the wipe do not overlap.
            SetMask(*t, x, y, 0.5f * parity + 0.5f * inCell);
        }
    t->Apply();
    return t;
}

void CameraTransition::TakeMaterial() {
    if (PixelPerfectRenderer* ppr = PixelPerfectRenderer::Main()) {
        // The material may not exist until the renderer is set up. With no main renderer, the
        // material already held is kept.
        ppr->EnsureCreated();
        transition = ppr->transition;
    }
}

void CameraTransition::Awake() {
    TakeMaterial();
    tDirection = {0, 1};
    // No mask value is below 0, so this cutoff shows the whole picture.
    if (transition) transition->SetFloat("_Cutoff", 0);
}

void CameraTransition::Transition(bool transitionIn, float transitionTime,
                                  engine::GameObject* _focus, const std::string& transitionType,
                                  const std::string& transitionCurve, float startingPercent) {
    TakeMaterial();
    // A wipe in progress is not restarted; the new request is dropped.
    if (transitioning) return;
    timePercent = transitionPercent = 0;
    tDirection = transitionIn ? engine::Vector2{1, 0} : engine::Vector2{0, 1};
    curve = transitionCurve;
    focus = _focus;
    // A start of 0.25 on a 2 second wipe sets the timer to 0.5, so the wipe begins a quarter of
    // the way through.
    timer = transitionTime * startingPercent;
    totalTime = transitionTime;
    if (transition) {
        // Another type name leaves the material's present mask in place. Generated masks are kept
        // for later wipes.
        if (transitionType == "circle") {
            if (!circle) circle = MakeCircleMask(171, 112);
            transition->SetTexture("_TransitionTex", circle);
        } else if (transitionType == "checker") {
            if (!checker) checker = MakeCheckerMask(176, 112, 16);
            transition->SetTexture("_TransitionTex", checker);
        }
    }
    transitioning = true;
}

void CameraTransition::Update() {
    if (!transitioning) return;
    timer += engine::Time::unscaledDeltaTime;
    // A wipe of no length counts as complete, so it jumps to its end value in one update.
    timePercent = totalTime > 0 ? timer / totalTime : 1.0f;
    // A wipe in runs from 1 to 0, so a quarter of the time gives 0.75. An unknown curve name
    // leaves the value at the 0 set by Transition.
    if (curve == "linear")
        transitionPercent = tDirection.x + (tDirection.y - tDirection.x) * timePercent;
    else if (curve == "smooth")
        transitionPercent = engine::mathf::SmoothStep(tDirection.x, tDirection.y, timePercent);
    if (transition) {
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Vector3 v = cam->WorldToViewportPoint(transform().position());
            transition->SetFloat("_XPos", v.x);
            transition->SetFloat("_YPos", v.y);
        }
        transition->SetFloat("_Cutoff", transitionPercent);
    }
    // Tested after the cutoff is written, so the final value reaches the material.
    if (timePercent >= 1) transitioning = false;
}
