/*
 * Does small per-object jobs from the engine's callbacks. Awake and Start hold the one-time work,
 * such as removing an object, tinting a tile map or looking up renderers, while Update and
 * LateUpdate repeat the sprite copying, the logging and the shader clocks. The components share no
 * state with each other.
 */
#include "core/helpers/scene_helpers.h"

#include <string>

#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/time/time.h"

// Debug mode is looked at once, here, so switching it on later does not bring a removed object
// back.
void DestroyOnProdBuild::Start() {
    GameManager* gm = GameManager::Instance.get();
    if (!kDevelopmentBuild && !(gm && gm->debugMode)) engine::Destroy(&gameObject());
}

void DisableOnAndroid::Start() {
    gameObject().SetActive(false);
}

void MimicParentRenderer::Start() {
    if (engine::Transform* parent = transform().parent())
        parentSr = parent->gameObject().GetComponent<engine::SpriteRenderer>();
    sr = GetComponent<engine::SpriteRenderer>();
}

void MimicParentRenderer::LateUpdate() {
    engine::SpriteRenderer* from = parentSr.get();
    engine::SpriteRenderer* to = sr.get();
    // Without a parent, or with a renderer missing on either side, this object keeps its own look.
    if (!from || !to) return;
    to->sprite = from->sprite;
    to->SetEnabled(from->enabled());
}

void TileLayers::Awake() {
    tileMap = GetComponent<engine::Tilemap>();
}

void TileLayers::Start() {
    if (engine::Tilemap* t = tileMap.get()) t->color = finalColor;
}

void TimeReadout::Update() {
    engine::Log::Info(std::to_string(engine::Time::timeScale));
}

void UnscaledShaderTime::Update() {
    // At any time scale but 0 nothing is written, and the material keeps the last value it was
    // given.
    if (engine::Time::timeScale != 0) return;
    const float t = engine::Time::unscaledTime;
    // Without a material of its own, the sprite renderer's material takes the time.
    if (material) {
        material->SetFloat("_AddedTime", t);
    } else if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
        sr->material().SetFloat("_AddedTime", t);
    }
}

void UnscaledTimeMeaterial::Update() {
    const float t = engine::Time::unscaledTime;
    if (mat)
        mat->SetFloat("_UnscaledTime", t);
    else if (auto* sr = GetComponent<engine::SpriteRenderer>())
        sr->material().SetFloat("_UnscaledTime", t);
}
