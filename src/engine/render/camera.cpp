/*
 * Converts points between world, viewport and screen space, and runs the hooks other components
 * attach to a camera's passes. The conversions rest on two rectangles computed afresh on each
 * call: worldView() in world units and pixelRect() in pixels, linked through aspect(). Enabling
 * adds the camera to the RenderSystem and disabling removes it. Hooks are kept in two lists, one
 * before and one after drawing, and share one id sequence.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
// Shared by all cameras and both hook lists, so an id names one hook and RemoveHook need not be
// told which list holds it.
int gNextHookId = 1;
}

Camera::~Camera() {
    // Covers a camera destroyed while still enabled, which would leave a dangling pointer in the
    // render system.
    if (*registered_)
        if (RenderSystem* rs = RenderSystem::Find()) rs->Remove(this);
}

Camera* Camera::main() {
    RenderSystem* rs = RenderSystem::Find();
    return rs ? rs->mainCamera() : nullptr;
}

void Camera::OnEnable() {
    RenderSystem::Get().Add(this);
    *registered_ = true;
}

void Camera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Remove(this);
    *registered_ = false;
}

Vector2 Camera::screenSize() const {
    if (target_)
        return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    RenderSystem* rs = RenderSystem::Find();
    // The fixed size stands in when there is no render system; the minimum of 1 below keeps later
    // divisions by the screen size from dividing by zero.
    Vector2Int s = rs ? rs->screenSize() : Vector2Int{1280, 720};
    return {static_cast<float>(std::max(s.x, 1)), static_cast<float>(std::max(s.y, 1))};
}

Rect Camera::pixelRect() const {
    Vector2 s = screenSize();
    // The edges are clamped, not the size, so a rect partly outside keeps its visible part: x 0.5
    // with width 1 on a 1280 wide target gives x 640, width 640.
    float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
    float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return {x0 * s.x, y0 * s.y, std::max(x1 - x0, 0.0f) * s.x, std::max(y1 - y0, 0.0f) * s.y};
}

int Camera::pixelWidth() const {
    // The fraction is cut off, not rounded: 426.7 gives 426.
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    // Zero or less means not set, which is how ResetAspect returns to the pixel rect's shape.
    if (aspect_ > 0) return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::worldView() const {
    Vector3 p = transform().position();
    // With orthographicSize 5 and aspect 1.6 the view is 10 high and 16 wide, centred on the
    // camera.
    float h = orthographicSize * 2, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Rect v = worldView();
    Vector3 p = transform().position();
    // For a camera at (0, 0, -10) with size 5, a point at y 5, z 0 gives viewport y 1 and z 10.
    // ViewportToWorldPoint is the exact inverse, so change both together.
    return {(world.x - v.x) / v.width, (world.y - v.y) / v.height, world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Rect v = worldView();
    Vector3 p = transform().position();
    return {v.x + viewport.x * v.width, v.y + viewport.y * v.height, p.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // An empty pixel rect gives 0 instead of a division by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
            r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::viewProjection() const {
    Rect v = worldView();
    // The depth range is fixed and ignores the camera's z: draw list vertices carry only x and y,
    // and z counts in sorting.
    return Matrix4x4::Ortho(v.xMin(), v.xMax(), v.yMin(), v.yMax(), -1, 1);
}

int Camera::AddPreDrawHook(Component* owner, Hook hook) {
    // hasOwner tells a hook added without an owner, which may always run, from one whose owner has
    // since died.
    pre_->push_back({gNextHookId, Ref<Component>(owner), owner != nullptr, std::move(hook)});
    return gNextHookId++;
}

int Camera::AddPostDrawHook(Component* owner, Hook hook) {
    post_->push_back({gNextHookId, Ref<Component>(owner), owner != nullptr, std::move(hook)});
    return gNextHookId++;
}

void Camera::RemoveHook(int id) {
    std::erase_if(*pre_, [id](const HookEntry& h) { return h.id == id; });
    std::erase_if(*post_, [id](const HookEntry& h) { return h.id == id; });
}

void Camera::RunHooks(std::vector<HookEntry>& hooks) {
    // Hooks of dead owners are erased here, before ids are taken; those of disabled owners stay
    // and are only skipped below.
    std::erase_if(hooks, [](const HookEntry& h) { return h.hasOwner && !h.owner; });
    // By id: a hook may add or remove hooks. The ids' buffer is lent out for the pass, so a pass
    // a hook starts gets a fresh one.
    std::vector<int> ids = std::move(*hookIds_);
    ids.clear();
    for (const HookEntry& h : hooks) ids.push_back(h.id);
    for (int id : ids) {
        // Looked up again for each id, since an earlier hook may have changed or reallocated the
        // list. A hook removed during the pass is skipped, and one added waits for the next pass.
        auto it = std::find_if(hooks.begin(), hooks.end(),
                               [id](const HookEntry& h) { return h.id == id; });
        if (it == hooks.end()) continue;
        if (it->hasOwner && (!it->owner || !it->owner->isActiveAndEnabled())) continue;
        Hook fn = it->fn;  // the hook may remove itself
        fn(*this);
    }
    *hookIds_ = std::move(ids);
}

}  // namespace engine
