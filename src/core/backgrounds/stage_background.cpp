/*
 * Sets up one background layer and scrolls it by texture offset, leaving the object itself in
 * place. SetBackground does the whole setup and adds the layer to the camera's list; until it has
 * finished, Update does nothing. After that, Update handles scrolling by time and CamUpdate
 * scrolling by camera movement. Both change totalCamScroll, but only CamUpdate writes it to the
 * material.
 */
#include "core/backgrounds/stage_background.h"

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Vector2;

void StageBackground::GetRefs() {
    gm = GameManager::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
}

// The references come first because the later steps use them, and ScaleBG runs after the sprite is
// assigned because it reads the sprite's size. Each call appends this layer to the camera's list,
// so call it once per object.
void StageBackground::SetBackground(std::shared_ptr<engine::Sprite> sprite, float _xScroll,
                                    float _yScroll, std::shared_ptr<engine::AnimationClip> clip,
                                    std::shared_ptr<engine::Material> bgMaterial,
                                    bool _scrollWithCam, bool _autoScroll, int order,
                                    const std::string& _layer, const std::string& _behaviour) {
    // With neither sprite nor clip, setupComplete stays false and the layer stays idle.
    if (!sprite && !clip) return;
    GetRefs();
    xScroll = _xScroll;
    yScroll = _yScroll;
    engine::SpriteRenderer* r = sr.get();
    if (r) {
        r->sprite = sprite;
        r->sortingOrder = order;
        if (!_layer.empty()) r->sortingLayerName = _layer;
    }
    scrollWithCamera = _scrollWithCam;
    autoScroll = _autoScroll;
    if (clip) {
        auto* player = gameObject().AddComponent<engine::Animator>();
        player->playAutomatically = false;
        player->Play(clip, 1);
        anim = player;
    }
    if (bgMaterial && r) r->SetSharedMaterial(bgMaterial);
    if (!_behaviour.empty() && r) AddSpell(_behaviour, r->gameObject());
    ScaleBG();
    if (GameCamera* cam = gm ? gm->cam.get() : nullptr) cam->backgroundLayers.emplace_back(this);
    setupComplete = true;
}

engine::Component* StageBackground::AddSpell(const std::string& aType, engine::GameObject& go) {
    return go.AddComponent(aType);
}

// Stretches each axis on its own, so the sprite's proportions are not kept: a 20 x 12 view and a
// 10 x 4 sprite give a scale of (2, 3). The position is set even when a missing renderer, sprite
// or camera, or a zero size, leaves the scale alone.
void StageBackground::ScaleBG() {
    transform().SetLocalPosition({0, 0, 1});
    engine::SpriteRenderer* r = sr.get();
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (!r || !r->sprite || !cam) return;
    const Vector2 view = cam->GetCameraSize(0);
    const Vector2 size = r->sprite->size();
    if (size.x <= 0 || size.y <= 0) return;
    transform().SetLocalScale({view.x / size.x, view.y / size.y, 0});
}

void StageBackground::Update() {
    if (!setupComplete) return;
    engine::SpriteRenderer* r = sr.get();
    // A layer that ignores the camera takes its offset straight from total time: xScroll 2 at 5
    // seconds gives -1.
    if (!scrollWithCamera) {
        if (!r) return;
        const float t = engine::Time::time;
        engine::Material& m = r->material();
        m.SetFloat("_xOffset", xScroll * t * -0.1f);
        m.SetFloat("_yOffset", yScroll * t * -0.1f);
        return;
    }
    // Only adds to the sum; the change shows at the next CamUpdate.
    if (autoScroll) {
        const float dt = engine::Time::deltaTime;
        totalCamScroll.x -= xScroll * dt * 0.1f;
        totalCamScroll.y -= yScroll * dt * 0.1f;
    }
}

// moveAmount is a distance, so no delta time is applied: a move of 0.5 with xScroll 2 changes the
// offset by -0.1.
void StageBackground::CamUpdate(Vector2 moveAmount) {
    if (!scrollWithCamera) return;
    totalCamScroll.x -= moveAmount.x * xScroll * 0.1f;
    totalCamScroll.y -= moveAmount.y * yScroll * 0.1f;
    if (engine::SpriteRenderer* r = sr.get()) {
        engine::Material& m = r->material();
        m.SetFloat("_xOffset", totalCamScroll.x);
        m.SetFloat("_yOffset", totalCamScroll.y);
    }
}
