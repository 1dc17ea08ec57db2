/*
 * Draws the camera into a small texture and then stretches that onto the window. Two camera hooks
 * carry this: PreDraw checks the size of src and makes it the camera's target, and OutputPass
 * takes it off again and blits it through dest to the screen. Scale, offset and letterbox together
 * map window to picture; ScreenToPicture and WorldToScreenPoint repeat that mapping, so a change
 * in one must be made in all three or pointer positions no longer fit the picture.
 */
#include "core/camera/pixel_perfect_renderer.h"

#include <algorithm>

#include "core/camera/res_list.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kBarSprite = "UI/unstretched-screen-black-bar";

int Truncate(float v) {
    return std::max(1, static_cast<int>(v));
}

// The picture shrinks to half the window at most and never grows past it.
Vector2 ClampedScale(Vector2 scale) {
    return {std::clamp(scale.x, 0.5f, 1.0f), std::clamp(scale.y, 0.5f, 1.0f)};
}

// A black bar wide and tall enough to cover the side of the unstretched picture at the bars'
// scale of 6, for when the bar art is missing.
std::shared_ptr<engine::Sprite> GeneratedBar() {
    // The weak pointer lets both bars share one sprite without keeping it alive after its last
    // user.
    static std::weak_ptr<engine::Sprite> cached;
    if (auto s = cached.lock()) return s;
    auto tex = std::make_shared<engine::Texture>(8, 48);
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) tex->SetPixel(x, y, engine::Color::black());
    tex->Apply();
    tex->name = "[Generated] black bar";
    // At 32 pixels to the unit this is 0.25 x 1.5 units, so the bars' scale of 6 makes it 1.5 x 9.
    auto s = engine::Sprite::Create(tex, {0, 0, 8, 48}, {0, 0}, 32, "black bar");
    cached = s;
    return s;
}

}  // namespace

PixelPerfectRenderer* PixelPerfectRenderer::Main() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->GetComponent<PixelPerfectRenderer>() : nullptr;
}

int PixelPerfectRenderer::DepthCalc(Depth d) {
    switch (d) {
        case Depth::none:
            return 0;
        case Depth::sixteen:
            return 16;
        case Depth::twentyfour:
            return 24;
    }
    return 0;
}

// f(p) = (1 - s) / 2s with s = 1 - p / 2 puts the picture's centre on the window's centre.
engine::AnimationCurve PixelPerfectRenderer::CenteringOffsetCurve() {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i <= 5; ++i) {
        float p = static_cast<float>(i) / 5.0f;
        float d = 4 - 2 * p;
        // The derivative of p / (4 - 2p), given as both tangents so that the curve follows the
        // formula between keys. At p = 1, d is 2, the value 0.5 and the slope 1.
        float slope = 4 / (d * d);
        keys.push_back({p, p / d, slope, slope});
    }
    return engine::AnimationCurve(std::move(keys));
}

void PixelPerfectRenderer::Awake() {
    EnsureCreated();
}

// Runs once, from Awake or OnEnable, whichever comes first.
void PixelPerfectRenderer::EnsureCreated() {
    if (live_.created) return;
    live_.created = true;
    renderCamera = GetComponent<engine::Camera>();
    gm = GameManager::Instance.get();
    if (!transition)
        transition = std::make_shared<engine::Material>(engine::Shader::Find("screen_transition"));
    if (!pixelSmoothing) pixelSmoothing = engine::Shader::Find("pixel_smoothing");

    if (debugSwitchMode || (gm && gm->debugSwitchDockedMode)) screenSize = {342, 226};
    // A renderer that is disabled now does not return for the steps below, as created is already
    // set; PreDraw makes src on its first draw.
    if (!enabled()) return;
    if (!useCustomScreenSize) {
        screenSize.y = ResList::displayHeight;
        screenSize.x = ResList::GetGameResStretch(2);
    }
    if (engine::Camera* cam = renderCamera.get()) {
        // Half the height in units at 32 pixels to the unit: 226 / 64 = 3.53125.
        cam->orthographicSize = screenSize.y / 64;
        cam->SetAspect(screenSize.x / screenSize.y);
    }
    // The 16:9 width for the same height: 226 gives about 401.78. RecacluateAspect and SourceSize
    // read it, so it is set before they run.
    unstretchedScreenSize = {screenSize.y * 1.7777778f, screenSize.y};
    if (showSquarePixels) {
        MakeBlackBarsForUnstretchedScreen();
        RecacluateAspect();
    }
    isFullScreen = engine::Display::IsFullScreen();
    // Needs the final sizes; isFullScreen is recorded just before, so that Update does not rebuild
    // at once.
    SetRenderCam();
    // The material that ResetEffectMaterial goes back to.
    screenMaterialBackup = transition;
    if (gm) pxSmothingScale = gm->pixelSmoothingScale;
}

void PixelPerfectRenderer::OnEnable() {
    // The hooks capture this object, so their ids are kept for OnDisable to remove them.
    EnsureCreated();
    engine::Camera* cam = renderCamera ? renderCamera.get() : GetComponent<engine::Camera>();
    if (!cam) return;
    live_.preHook = cam->AddPreDrawHook(this, [this](engine::Camera& c) { PreDraw(c); });
    live_.postHook = cam->AddPostDrawHook(this, [this](engine::Camera& c) { OutputPass(c); });
}

void PixelPerfectRenderer::OnDisable() {
    if (engine::Camera* cam = renderCamera.get()) {
        cam->RemoveHook(live_.preHook);
        cam->RemoveHook(live_.postHook);
        // Clears the target only if it is still ours; a texture set by someone else stays.
        if (cam->targetTexture() == src) cam->SetTargetTexture(nullptr);
    }
    live_.preHook = live_.postHook = 0;
}

void PixelPerfectRenderer::Update() {
    // Comes before the next check because RecacluateAspect only requests a new texture, which is
    // then made in the same update.
    if (inSquarePxMode != showSquarePixels) RecacluateAspect();
    if (recalculateScreen) SetRenderCam();
    if (engine::Display::IsFullScreen() != isFullScreen) {
        isFullScreen = engine::Display::IsFullScreen();
        SetRenderCam();
    }
    // In this debug mode the manager's scale overwrites screenScale on each update.
    if (gm && gm->debugSwitchDockedMode) screenScale = {gm->screenScale, gm->screenScale};
}

// Square pixels take precedence over the transition's full size, which applies only while
// blitTwice is on.
Vector2 PixelPerfectRenderer::SourceSize() const {
    if (showSquarePixels) return unstretchedScreenSize;
    if (blitTwice && gm && gm->transitions) return gm->transitions->fullRes;
    return screenSize;
}

void PixelPerfectRenderer::SetRenderCam() {
    recalculateScreen = false;
    if (!renderCamera) renderCamera = GetComponent<engine::Camera>();
    Vector2 size = SourceSize();
    // The old texture goes with its last holder; the camera only holds it during a pass.
    src = engine::RenderTexture::Create(Truncate(size.x), Truncate(size.y), DepthCalc(depth),
                                        filterMode);
    src->SetFilterMode(filterMode);
    src->name = "pixel-perfect source";
}

void PixelPerfectRenderer::RecacluateAspect() {
    engine::Camera* cam = renderCamera.get();
    if (showSquarePixels) {
        // The bars are made once, the first time this mode is needed.
        if (!letterboxMade) MakeBlackBarsForUnstretchedScreen();
        // The camera now sees the wider 16:9 area, and the bars hide what lies beyond the normal
        // picture.
        if (cam) cam->SetAspect(unstretchedScreenSize.x / unstretchedScreenSize.y);
        inSquarePxMode = true;
    } else {
        if (cam) cam->SetAspect(screenSize.x / screenSize.y);
        inSquarePxMode = false;
    }
    recalculateScreen = true;
}

void PixelPerfectRenderer::MakeBlackBarsForUnstretchedScreen() {
    float pixelUnit = gm ? gm->pixelUnit : 1.0f / 32;
    // The bar art is optional; without it a plain black bar does the same job.
    std::shared_ptr<engine::Sprite> sprite;
    if (engine::Resources::FileExists(std::string(kBarSprite) + ".png"))
        sprite = engine::Resources::Load<engine::Sprite>(kBarSprite);
    if (!sprite || sprite->placeholder()) sprite = GeneratedBar();
    for (float dir : {1.0f, -1.0f}) {
        engine::GameObject* bar =
            engine::GameObject::Create(dir > 0 ? "black bar right" : "black bar left");
        auto* sr = bar->AddComponent<engine::SpriteRenderer>();
        // Sorted this high so that the bars cover the picture, and parented to this object so that
        // they move with it.
        sr->sortingLayerName = "Cursor";
        sr->sortingOrder = 1000000;
        sr->sprite = sprite;
        sr->flipX = dir < 0;
        bar->transform().SetParent(&transform(), false);
        // The lower corners of the normal picture: 342 x 226 at 1/32 gives x 5.34375 to either
        // side and y -3.53125.
        bar->transform().SetLocalPosition(
            {dir * screenSize.x * 0.5f * pixelUnit, -screenSize.y * 0.5f * pixelUnit, 1});
        bar->transform().SetLocalScale({6, 6, 0});
    }
    letterboxMade = true;
}

// Does not rebuild src itself: blitTwice can change SourceSize, and PreDraw notices that before
// the next draw.
void PixelPerfectRenderer::SetEffectMaterial(std::shared_ptr<engine::Material> mat,
                                             bool blitTwice_) {
    transition = std::move(mat);
    blitTwice = blitTwice_;
}

void PixelPerfectRenderer::ResetEffectMaterial() {
    transition = screenMaterialBackup;
    blitTwice = false;
}

// Width comes from this renderer's pixels, height from the main camera, or 0 without one.
Vector2 PixelPerfectRenderer::GetCameraSize() const {
    engine::Camera* cam = engine::Camera::main();
    return {screenSize.x / 32, cam ? cam->orthographicSize * 2 : 0.0f};
}

void PixelPerfectRenderer::PreDraw(engine::Camera& cam) {
    // A full size that changed since src was built (a resolution chosen before this renderer
    // was set up, a transition restoring fullRes) gets a new src before anything is drawn, so
    // no frame is squeezed into a texture one pixel off.
    Vector2 want = SourceSize();
    // With blitTwice but no transitions object there is no full size to compare with, so src keeps
    // the size it has.
    bool holdDuringPixelation = blitTwice && !(gm && gm->transitions) && !showSquarePixels;
    // Compared after truncation: the texture is 401 wide for a wanted 401.78, and comparing the
    // raw values would rebuild it for each draw.
    if (!src || (!holdDuringPixelation &&
                 (src->width() != Truncate(want.x) || src->height() != Truncate(want.y))))
        SetRenderCam();
    cam.SetTargetTexture(src);
}

// Made on first use and kept, so that no material is created per frame.
engine::Material* PixelPerfectRenderer::SmoothingMaterial() {
    if (!smoothMaterial) smoothMaterial = std::make_shared<engine::Material>(pixelSmoothing);
    return smoothMaterial.get();
}

void PixelPerfectRenderer::OutputPass(engine::Camera& cam) {
    // The camera holds src for its own pass only, and lets go even when there is nothing to
    // output.
    cam.SetTargetTexture(nullptr);
    if (!src) return;
    // Written back to the field, so the clamped value is also what others read.
    screenScale = ClampedScale(screenScale);
    if (!manual) {
        // Maps scale 1 to 0 and scale 0.5 to 1. With the centring curve, a scale of 0.75 gives p =
        // 0.5 and an offset of -0.1667; the window's middle then reads 0.5 / 0.75 - 0.1667 = 0.5.
        // In manual mode screenOffset is left as set from outside.
        auto p = [](float s) { return (s - 1) / (0.5f - 1); };
        screenOffset = {-offsetCurve.Evaluate(p(screenScale.x)),
                        -offsetCurve.Evaluate(p(screenScale.y))};
    }
    Vector2 box, boxOffset;
    Letterbox(box, boxOffset);
    // Dividing shrinks the picture, since a larger range of it is read across the window: a scale
    // of 0.5 reads a range of 2.
    const Vector2 uvScale{box.x / screenScale.x, box.y / screenScale.y};
    const Vector2 uvOffset{boxOffset.x / screenScale.x + screenOffset.x,
                           boxOffset.y / screenScale.y + screenOffset.y};
    if (gm && gm->pixelSmoothing) {
        // A whole factor of at least 1, so 2.7 enlarges by 2.
        const int mult = std::max(1, static_cast<int>(pxSmothingScale));
        dest = engine::RenderTexture::GetTemporary(Truncate(screenSize.x * mult),
                                                   Truncate(screenSize.y * mult), 0, filterMode);
        dest->SetFilterMode(filterMode);
        engine::Material* smooth = SmoothingMaterial();
        smooth->SetVector("texture_size", {screenSize.x, screenSize.y, 0, 0});
        smooth->SetTexture("decal", src);
        engine::Graphics::Blit(*src, dest.get(), smooth);
        // The fade and the wipe still apply on the way to the screen. A boxed picture takes
        // them on a copy first, so that the plain blit draws the bars black.
        if (box.x == 1 && box.y == 1) {
            engine::Graphics::BlitToScreen(*dest, uvScale, uvOffset, transition.get());
        } else {
            std::shared_ptr<engine::RenderTexture> faded = engine::RenderTexture::GetTemporary(
                dest->width(), dest->height(), 0, filterMode);
            faded->SetFilterMode(filterMode);
            engine::Graphics::Blit(*dest, faded.get(), transition.get());
            engine::Graphics::BlitToScreen(*faded, uvScale, uvOffset);
            engine::RenderTexture::ReleaseTemporary(faded);
        }
        engine::RenderTexture::ReleaseTemporary(dest);
        src->DiscardContents();
    } else {
        dest = engine::RenderTexture::GetTemporary(Truncate(screenSize.x), Truncate(screenSize.y),
                                                   DepthCalc(depth), filterMode);
        dest->SetFilterMode(filterMode);
        // Here the effect runs at the game's own resolution, before the picture is stretched; this
        // blit also brings a larger src down to screenSize.
        engine::Graphics::Blit(*src, dest.get(), transition.get());
        engine::Graphics::BlitToScreen(*dest, uvScale, uvOffset);
        engine::RenderTexture::ReleaseTemporary(dest);
    }
    // dest is a member, so it is let go here instead of holding on to a texture already given
    // back.
    dest.reset();
}

// Never below 1, so the divisions by it and the aspect stay valid; 1280 x 720 serves without a
// render system.
Vector2 PixelPerfectRenderer::WindowSize() const {
    engine::Vector2Int s{1280, 720};
    if (engine::RenderSystem* rs = engine::RenderSystem::Find()) s = rs->screenSize();
    return {static_cast<float>(std::max(s.x, 1)), static_cast<float>(std::max(s.y, 1))};
}

// Gives the range of the picture read across the whole window; values outside 0 to 1 are the bars.
// A pictureAspect of 0 or less fills the window.
void PixelPerfectRenderer::Letterbox(Vector2& scale, Vector2& offset) const {
    scale = {1, 1};
    offset = {0, 0};
    if (pictureAspect <= 0) return;
    const Vector2 w = WindowSize();
    const float window = w.x / w.y;
    if (window > pictureAspect) {
        // A 1920 x 1080 window with a 4:3 picture gives scale 1.3333 and offset -0.1667, so x runs
        // from -0.1667 to 1.1667 and the picture takes the middle three quarters.
        scale.x = window / pictureAspect;
        offset.x = 0.5f - 0.5f * scale.x;
    } else if (window < pictureAspect) {
        scale.y = pictureAspect / window;
        offset.y = 0.5f - 0.5f * scale.y;
    }
}

// The mapping of OutputPass for one window pixel. The scale is clamped here too, because
// screenScale may have been set since the last pass. A point on a bar gives a result outside 0 to
// 1.
Vector2 PixelPerfectRenderer::ScreenToPicture(Vector2 screen) const {
    Vector2 w = WindowSize();
    Vector2 s = ClampedScale(screenScale);
    Vector2 box, boxOffset;
    Letterbox(box, boxOffset);
    return {(screen.x / w.x * box.x + boxOffset.x) / s.x + screenOffset.x,
            (screen.y / w.y * box.y + boxOffset.y) / s.y + screenOffset.y};
}

// Without a camera the input comes back unchanged.
Vector3 PixelPerfectRenderer::ScreenToWorldPoint(Vector3 screen) const {
    engine::Camera* cam = renderCamera.get();
    if (!cam) return screen;
    Vector2 uv = ScreenToPicture(screen);
    return cam->ViewportToWorldPoint({uv.x, uv.y, screen.z});
}

Vector3 PixelPerfectRenderer::WorldToScreenPoint(Vector3 world) const {
    engine::Camera* cam = renderCamera.get();
    if (!cam) return world;
    Vector3 v = cam->WorldToViewportPoint(world);
    Vector2 w = WindowSize();
    Vector2 s = ClampedScale(screenScale);
    Vector2 box, boxOffset;
    Letterbox(box, boxOffset);
    // Undoes ScreenToPicture step by step in reverse. At scale 1 with no screenOffset, in the
    // 1920-wide window with a 4:3 picture, viewport x 0 becomes 0.1667 / 1.3333 * 1920 = 240, the
    // picture's left edge.
    return {((v.x - screenOffset.x) * s.x - boxOffset.x) / box.x * w.x,
            ((v.y - screenOffset.y) * s.y - boxOffset.y) / box.y * w.y, v.z};
}

// Prefers the renderer, because the plain camera knows nothing of its scale and bars. With
// neither, the screen coordinates come back as they are; z is 0 in each case.
Vector3 GameScreenToWorld(Vector2 screen) {
    Vector3 p{screen.x, screen.y, 0};
    if (PixelPerfectRenderer* ppr = PixelPerfectRenderer::Main())
        p = ppr->ScreenToWorldPoint(p);
    else if (engine::Camera* cam = engine::Camera::main())
        p = cam->ScreenToWorldPoint(p);
    p.z = 0;
    return p;
}
