#include "core/flow/level_transitions.h"

#include <algorithm>

#include "core/camera/pixel_perfect_renderer.h"
#include "core/flow/fader.h"
#include "core/manager/game_manager.h"
#include "core/math/ease.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"

using engine::Vector2;

namespace {

// The main camera's renderer. The first scene's camera may not be enabled yet while the game
// manager's object wakes, so the camera object is also looked up by its tag.
PixelPerfectRenderer* MainRenderer() {
    if (PixelPerfectRenderer* ppr = PixelPerfectRenderer::Main()) return ppr;
    for (engine::GameObject* go : engine::World::Current().objects()) {
        if (go->isTemplate() || go->dormant() || go->destroyRequested()) continue;
        if (go->activeInHierarchy() && go->CompareTag("MainCamera"))
            if (auto* ppr = go->GetComponent<PixelPerfectRenderer>()) return ppr;
    }
    return nullptr;
}

}  // namespace

void LevelTransitions::Awake() {
    gm = GetComponent<GameManager>();
    // A later scene's copy of the game manager's object removes itself; its transitions must
    // not take over the renderer meanwhile.
    if (gm && GameManager::Instance && GameManager::Instance.get() != gm.get()) {
        SetEnabled(false);
        return;
    }
    FetchRenderer();
    if (PixelPerfectRenderer* r = ppr.get()) fullRes = r->screenSize;
    fullResWide = {340, 224};
    fullResSquare = {256, 224};
    // Without the overlay's class (a run that registered only the game manager's types) the
    // overlay waits for the first fade, which then reports what is missing.
    if (!fader && engine::TypeRegistry::Get().Find("Fader")) fader = Fader::GetInstance();
}

Fader* LevelTransitions::Overlay() {
    if (!fader) fader = Fader::GetInstance();
    return fader.get();
}

void LevelTransitions::WriteFade(float p) {
    // Only a change is written, so a value put into the material by someone else stands until
    // the next fade moves it.
    if (p == writtenFade_) return;
    writtenFade_ = p;
    if (Fader* f = Overlay()) f->SetAlpha(p);
    if (screenMaterial) screenMaterial->SetFloat("_Fade", p);
}

void LevelTransitions::FetchRenderer() {
    PixelPerfectRenderer* r = MainRenderer();
    ppr = r;
    if (!r) return;
    r->EnsureCreated();
    // Every scene brings its own camera and with it its own effect material: the fade carries
    // over into the material that now draws the picture.
    if (r->transition && r->transition != screenMaterial) {
        if (screenMaterial) {
            r->transition->SetFloat("_Fade", screenMaterial->GetFloat("_Fade"));
            r->transition->SetFloat("_WhiteTransition",
                                    screenMaterial->GetFloat("_WhiteTransition"));
        }
        screenMaterial = r->transition;
    }
    // Made with the first renderer found (the game manager may wake before any camera).
    if (!smoothMaterial) smoothMaterial = std::make_shared<engine::Material>(r->pixelSmoothing);
    r->smoothMaterial = smoothMaterial;
}

void LevelTransitions::Update() {
    PixelPerfectRenderer* main = PixelPerfectRenderer::Main();
    if (main && main != ppr.get()) FetchRenderer();

    if (transitioning) {
        fadeTimer += engine::Time::unscaledDeltaTime;
        transitionPercent = fadeTime > 0 ? fadeTimer / fadeTime : 1.0f;
        if (transitionPercent > 1) {
            transitionPercent = 1;
            transitioning = false;
        }
    }
    if (pixelate) {
        bool smoothing = gm && gm->pixelSmoothing;
        ResizeRes(PixelateFraction(transitionPercent, fadeOut, smoothing));
    }
    if (fadeToBlack) WriteFade(fadeOut ? transitionPercent : 1 - transitionPercent);
    if (transitionPercent >= 1) {
        ResetRes();
        EndFade();
    }
}

float LevelTransitions::PixelateFraction(float t, bool fadingOut, bool smoothing) const {
    float a = startPixelateVal;
    float b = endPixelateVal;
    if (smoothing) {
        a *= smoothingMultiplier;
        b *= smoothingMultiplier;
    }
    if (!fadingOut) return engine::mathf::Lerp(b, a, Ease::InCubic(t));
    if (t == 0) return 1;
    return engine::mathf::Lerp(a, b, Ease::OutCubic(t));
}

void LevelTransitions::SetWhiteTransition(float value) {
    if (screenMaterial) screenMaterial->SetFloat("_WhiteTransition", value);
    if (smoothMaterial) smoothMaterial->SetFloat("_WhiteTransition", value);
}

void LevelTransitions::FadeOut(bool pixelate_, bool fadeToBlack_, bool whiteFade, float fadeTime_) {
    Reset();
    transitioning = true;
    fadeOut = true;
    pixelate = pixelate_;
    fadeToBlack = fadeToBlack_;
    fadeTime = fadeTime_;
    SetWhiteTransition(whiteFade ? 1.0f : 0.0f);
}

void LevelTransitions::FadeIn(bool pixelate_, bool fadeFromBlack) {
    Reset();
    fadeOut = false;
    transitioning = true;
    pixelate = pixelate_;
    fadeToBlack = fadeFromBlack;
}

void LevelTransitions::Reset() {
    FetchRenderer();
    transitionPercent = 0;
    fadeTimer = 0;
    complete = false;
}

void LevelTransitions::Blackout() {
    fadeToBlack = false;
    writtenFade_ = 1;
    if (screenMaterial) screenMaterial->SetFloat("_Fade", 1);
    if (Fader* f = Overlay()) f->SetAlpha(1);
}

void LevelTransitions::EndFade() {
    complete = true;
    if (pixelate) {
        pixelate = false;
        ResetRes();
    }
}

void LevelTransitions::ResetRes() {
    PixelPerfectRenderer* r = ppr.get();
    if (!r) return;
    r->screenSize = fullRes;
    r->blitTwice = false;
}

void LevelTransitions::ResizeRes(float percent) {
    PixelPerfectRenderer* r = ppr.get();
    if (!r) return;
    r->blitTwice = true;
    r->screenSize = {std::max(1.0f, fullRes.x * percent), std::max(1.0f, fullRes.y * percent)};
}

void LevelTransitions::MakeBlackoutSprite(engine::Color c) {
    auto texture = std::make_shared<engine::Texture>(1, 1);
    texture->name = "[Generated] Pixel Texture";
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->SetWrapMode(engine::WrapMode::Clamp);
    texture->SetPixel(0, 0, c);
    texture->Apply();
    blackoutSprite = engine::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
}

void LevelTransitions::MakeModal() {
    MakeBlackoutSprite(engine::Color::black());
    engine::GameObject* modal = engine::GameObject::Create("Blackout Modal");
    auto* sr = modal->AddComponent<engine::SpriteRenderer>();
    sr->sprite = blackoutSprite;
    sr->sortingLayerName = "Modal";
    if (engine::Camera* cam = engine::Camera::main())
        modal->transform().SetParent(&cam->transform(), false);
    modal->transform().SetLocalPosition({0, 0, 10});
    modal->transform().SetLocalScale({20, 20, 20});
    blackoutModal = modal;
}
