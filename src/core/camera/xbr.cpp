/*
 * Hooks into a camera's draw to enlarge its picture before it reaches the screen. PreDraw points
 * the camera at the small texture renT. PostDraw runs that texture through the shader material
 * into a larger temporary and copies the result to the screen. Start prepares the material and
 * renT, while OnEnable and OnDisable add and remove the two hooks. PostDraw calls Build again when
 * the source size changes.
 */
#include "core/camera/xbr.h"

#include <algorithm>

#include "core/camera/pixel_perfect_renderer.h"
#include "core/manager/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace {
// Drops the fraction but returns at least 1, so no texture gets a zero side: 340.9 gives 340 and
// 0.4 gives 1.
int Truncate(float v) {
    return std::max(1, static_cast<int>(v));
}
}  // namespace

void Xbr::Start() {
    ppr = GetComponent<PixelPerfectRenderer>();
    GameManager* gm = GameManager::Instance.get();
    // The material and texture below are built even when smoothing is off, so a later enable finds
    // them ready.
    SetEnabled(gm && gm->pixelSmoothing);
    if (ppr) texSize = ppr->SourceSize();
    mat = std::make_shared<engine::Material>(sh ? sh : engine::Shader::Find("pixel_smoothing"));
    Build();
}

void Xbr::Build() {
    renT = engine::RenderTexture::Create(Truncate(texSize.x), Truncate(texSize.y), 0,
                                         engine::FilterMode::Point);
    ++builds_;
}

void Xbr::OnEnable() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) return;
    preHook_ = camera_->AddPreDrawHook(this, [this](engine::Camera& c) { PreDraw(c); });
    postHook_ = camera_->AddPostDrawHook(this, [this](engine::Camera& c) { PostDraw(c); });
}

void Xbr::OnDisable() {
    if (engine::Camera* cam = camera_.get()) {
        cam->RemoveHook(preHook_);
        cam->RemoveHook(postHook_);
        // Detaches the target only if it is still renT, so a target set by other code survives.
        if (renT && cam->targetTexture() == renT) cam->SetTargetTexture(nullptr);
    }
    preHook_ = postHook_ = 0;
}

void Xbr::PreDraw(engine::Camera& cam) {
    if (renT) cam.SetTargetTexture(renT);
}

void Xbr::PostDraw(engine::Camera& cam) {
    // This shared pointer keeps the frame just drawn alive when Build replaces renT below; the new
    // texture is first drawn into at the next PreDraw.
    std::shared_ptr<engine::RenderTexture> reTex = renT;
    if (!reTex || !mat) return;
    if (ppr) {
        const engine::Vector2 full = ppr->SourceSize();
        // Comparing whole pixels avoids a rebuild for a mere change of fraction, such as 340.2 to
        // 340.7.
        if (Truncate(full.x) != Truncate(texSize.x) || Truncate(full.y) != Truncate(texSize.y)) {
            texSize = full;
            Build();
        }
    }
    // A texSize of 340 x 224 with scale 4 gives a 1360 x 896 temporary.
    auto temp = engine::RenderTexture::GetTemporary(Truncate(texSize.x * scale),
                                                    Truncate(texSize.y * scale), 0);
    reTex->SetFilterMode(engine::FilterMode::Point);
    mat->SetVector("texture_size", {texSize.x, texSize.y, 0, 0});
    mat->SetTexture("decal", reTex);
    mat->SetTexture("_BackgroundTexture", reTex);
    mat->SetTexture("_MainTex", reTex);
    engine::Graphics::Blit(*reTex, temp.get(), mat.get());
    cam.SetTargetTexture(nullptr);
    engine::Graphics::BlitToScreen(*temp);
    engine::RenderTexture::ReleaseTemporary(temp);
    reTex->DiscardContents();
}
