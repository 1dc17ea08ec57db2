/*
 * Runs a frame's drawing over lists of cameras, masks and renderers that are registered through
 * Add and Remove. Render fixes the camera order, RenderCamera wraps the hooks around Collect and
 * one backend pass, and the screenshot is read before Present. The lists hold raw pointers without
 * owning them, so an object has to be removed before it dies. The draw list and the camera vectors
 * are members reused from frame to frame, so a hook must not call Render again.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_component.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"

namespace engine {

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
    // Temporaries go while the backend that holds their GPU side still exists.
    pool_.Clear();
    renderer_.reset();
}

RenderSystem& RenderSystem::Get() {
    return Runtime::Current().GetSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

// Can be called again to switch backends: the pooled textures go first, then the old backend, and
// only then is a new one made.
bool RenderSystem::Init(const RenderSettings& settings, std::string& error) {
    settings_ = settings;
    pool_.Clear();
    renderer_.reset();
    if (settings.backend == RenderSettings::Backend::GL) {
        renderer_ = CreateGlRenderer(settings, error);
        if (renderer_) return true;
        // The stored settings follow the backend really in use, while the return value below is
        // judged by the one asked for. A failed GL start thus returns false, yet settings()
        // reports Null.
        settings_.backend = RenderSettings::Backend::Null;
    }
    renderer_ = std::make_unique<NullRenderer>();
    if (settings.width > 0 && settings.height > 0)
        Display::SetResolution(settings.width, settings.height, FullScreenMode::Windowed);
    return settings.backend == RenderSettings::Backend::Null;
}

Renderer& RenderSystem::renderer() {
    // Makes every use before Init work, so callers never have to check for a missing backend.
    if (!renderer_) renderer_ = std::make_unique<NullRenderer>();
    return *renderer_;
}

NullRenderer* RenderSystem::nullRenderer() {
    return dynamic_cast<NullRenderer*>(&renderer());
}

Vector2Int RenderSystem::screenSize() {
    return renderer().screenSize();
}

void RenderSystem::RequestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
}

// Adding the same object twice keeps one entry; otherwise it would be collected twice per camera,
// and one Remove would leave a dangling pointer behind.
void RenderSystem::Add(RenderComponent* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end())
        renderers_.push_back(r);
}
void RenderSystem::Remove(RenderComponent* r) {
    auto it = std::find(renderers_.begin(), renderers_.end(), r);
    if (it == renderers_.end()) return;
    // Drawing order comes from the sort keys, so the list may be reordered.
    *it = renderers_.back();
    renderers_.pop_back();
}
void RenderSystem::Add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderSystem::Remove(Camera* c) {
    std::erase(cameras_, c);
}
void RenderSystem::Add(SpriteMask* m) {
    if (std::find(masks_.begin(), masks_.end(), m) == masks_.end()) masks_.push_back(m);
}
void RenderSystem::Remove(SpriteMask* m) {
    std::erase(masks_, m);
}

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> out;
    CollectCameras(out);
    return out;
}

// Cameras with (depth, id) of (0, 5), (-1, 9) and (0, 3) come out as 9, 3, 5: lower depth first,
// so higher ones draw over them, and the lower id first on a tie.
void RenderSystem::CollectCameras(std::vector<Camera*>& out) const {
    out.clear();
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled() && !c->destroyRequested()) out.push_back(c);
    // Ids are unique, so the order is total and a plain sort (no buffer) gives the one order.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

// Among several tagged cameras the lowest instance id wins, whatever their depth or place in the
// list. Returns null if no enabled camera has the tag.
Camera* RenderSystem::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled() && !c->destroyRequested() && c->CompareTag("MainCamera") &&
            (!best || c->GetInstanceID() < best->GetInstanceID()))
            best = c;
    return best;
}

// Objects on layers outside the camera's culling mask are skipped, masks included, so a mask can
// affect one camera and not another. The list is cleared first, so a caller can reuse one across
// cameras.
void RenderSystem::Collect(const Camera& camera, DrawList& list) {
    list.Clear();
    DrawContext context{&camera, camera.worldView()};
    for (SpriteMask* m : masks_)
        if (m->isActiveAndEnabled() && camera.cullingMask.Contains(m->gameObject().layer()))
            m->CollectMask(list, context);
    for (RenderComponent* r : renderers_)
        if (r->isActiveAndEnabled() && camera.cullingMask.Contains(r->gameObject().layer()))
            r->CollectDraws(list, context);
    list.Sort();
}

void RenderSystem::RenderCamera(Camera& camera, bool draw) {
    // Hooks run outside code that may destroy or disable this camera. The reference tells whether
    // it still exists, and is tested after the pre-draw hooks and again before the post-draw ones.
    Ref<Camera> alive(&camera);
    camera.RunPreDrawHooks();
    if (!alive || !camera.isActiveAndEnabled()) return;
    if (!draw) {
        camera.RunPostDrawHooks();
        return;
    }
    // Held for the pass: a post-draw hook may replace the camera's target.
    std::shared_ptr<RenderTexture> target = camera.targetTexture();
    // Collected after the pre-draw hooks, so whatever they move or change shows in this same pass.
    Collect(camera, list_);
    PassDesc pass;
    pass.camera = &camera;
    pass.target = target.get();
    pass.viewport = camera.pixelRect();
    pass.clear = camera.clearFlags;
    pass.clearColor = camera.backgroundColor;
    pass.viewProjection = camera.viewProjection();
    renderer().RenderPass(pass, list_);
    if (alive) camera.RunPostDrawHooks();
}

void RenderSystem::Render() {
    Renderer& r = renderer();
    SortingLayers::Refresh();
    r.BeginFrame();
    // Without a picture or recording, hooks still run but collecting and sorting are skipped.
    const bool draw = r.showsPictures() || recordNullDraws_;
    CollectCameras(sorted_);
    std::vector<Ref<Camera>>& order = order_;
    // The raw pointers are turned into references before any hook runs. A camera destroyed by an
    // earlier camera's hook then tests false in the loop below, where its raw pointer would
    // dangle.
    for (Camera* c : sorted_) order.emplace_back(c);
    for (Ref<Camera>& c : order)
        if (c) RenderCamera(*c, draw);
    order.clear();
    // Read before Present, since the content of a back buffer is not dependable after a swap.
    if (!screenshotPath_.empty()) TakeScreenshot();
    r.Present();
}

void RenderSystem::TakeScreenshot() {
    std::string path = std::move(screenshotPath_);
    // A moved-from string has no promised content; clearing it ensures the request runs once, even
    // when writing fails, instead of repeating each frame.
    screenshotPath_.clear();
    Image image;
    std::string error;
    if (!renderer().ReadPixels(nullptr, image, error) || !image.WritePng(path, error))
        Log::Error("Screenshot " + path + ": " + error);
}

void RenderSystem::EndFrame() {
    pool_.EndFrame();
}

}  // namespace engine
