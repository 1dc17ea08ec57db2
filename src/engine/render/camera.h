#pragma once
// Orthographic camera looking down +z from its object's position (the game keeps cameras at
// z = -10). It draws into its target texture, or the screen when it has none, within `rect`
// (a fraction of the target, bottom-left origin). Screen and viewport points have their
// origin at the bottom-left; z is the distance in front of the camera.
//
// Other components hook into each pass: pre-draw hooks run before the camera collects and
// draws (they may set the target), post-draw hooks right after (they may blit the picture
// on). A hook runs only while its owner is alive, enabled and active.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/scratch.h"
#include "engine/render/render_enums.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
  public:
    using Hook = std::function<void(Camera&)>;

    Camera() = default;
    // Hooks belong to other components, which add theirs to the copy when they are enabled.
    Camera(const Camera& other) = default;
    ~Camera() override;

    float orthographicSize = 5;  // half the view height in world units
    Color backgroundColor = Color::black();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;  // cameras draw in increasing depth, then creation order
    LayerMask cullingMask = LayerMask::Everything();
    Rect rect{0, 0, 1, 1};

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    // Width / height of the view: set explicitly, or that of the pixel rect.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    // In pixels of the target (or the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The world rectangle the camera sees.
    Rect worldView() const;
    Matrix4x4 viewProjection() const;

    int AddPreDrawHook(Component* owner, Hook hook);
    int AddPostDrawHook(Component* owner, Hook hook);
    void RemoveHook(int id);
    void RunPreDrawHooks() { RunHooks(*pre_); }
    void RunPostDrawHooks() { RunHooks(*post_); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct HookEntry {
        int id;
        Ref<Component> owner;
        bool hasOwner;
        Hook fn;
    };
    void RunHooks(std::vector<HookEntry>& hooks);
    Vector2 screenSize() const;

    float aspect_ = 0;
    std::shared_ptr<RenderTexture> target_;
    Scratch<std::vector<HookEntry>> pre_;
    Scratch<std::vector<HookEntry>> post_;
    Scratch<std::vector<int>> hookIds_;
    Scratch<bool> registered_;
};

}  // namespace engine
