#pragma once
// The render phase of the frame: owns the backend, knows every camera, renderer and mask, and
// each frame runs, camera by camera (by depth, then creation order): pre-draw hooks, collect
// and sort, the backend's pass, post-draw hooks; then the screenshot if one was asked for, and
// present. Without Init the backend is Null.
//
//   auto& rs = Runtime::Current().GetSystem<RenderSystem>();
//   rs.Init({.backend = RenderSettings::Backend::GL, .title = "Fuzzle"}, error);
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture_pool.h"
#include "engine/scene/runtime.h"

namespace engine {

class Camera;
class NullRenderer;
class RenderComponent;
class Renderer;
class SpriteMask;

class RenderSystem : public System {
  public:
    RenderSystem();
    ~RenderSystem() override;

    // The current runtime's render system, made on first use; Find() doesn't make one.
    static RenderSystem& Get();
    static RenderSystem* Find();

    int order() const override { return static_cast<int>(SystemOrder::Render); }

    // Replaces the backend. On failure (no GL context) returns false with `error` set and keeps
    // a Null backend, so the game still runs.
    bool Init(const RenderSettings& settings, std::string& error);
    const RenderSettings& settings() const { return settings_; }
    Renderer& renderer();
    // The backend when it is the Null one (tests read its records).
    NullRenderer* nullRenderer();
    Vector2Int screenSize();

    // Writes the next presented frame to a PNG file (GL only; the Null backend logs why not).
    void RequestScreenshot(std::string path);

    // On the Null backend cameras still run their hooks but collect and pass nothing, since
    // no picture comes of it; tests that read the backend's records turn recording on.
    void RecordNullDraws(bool on) { recordNullDraws_ = on; }

    void Render() override;
    void EndFrame() override;

    RenderTexturePool& pool() { return pool_; }

    void Add(RenderComponent* r);
    void Remove(RenderComponent* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(SpriteMask* m);
    void Remove(SpriteMask* m);

    Camera* mainCamera() const;
    // Enabled cameras in drawing order.
    std::vector<Camera*> cameras() const;
    int rendererCount() const { return static_cast<int>(renderers_.size()); }

    // Collects what `camera` sees into `list`, sorted (what a pass draws).
    void Collect(const Camera& camera, DrawList& list);

  private:
    void CollectCameras(std::vector<Camera*>& out) const;
    void RenderCamera(Camera& camera, bool draw);
    void TakeScreenshot();

    RenderSettings settings_;
    std::unique_ptr<Renderer> renderer_;
    RenderTexturePool pool_;
    std::vector<RenderComponent*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<SpriteMask*> masks_;
    DrawList list_;
    // The frame's cameras, kept for their storage.
    std::vector<Camera*> sorted_;
    std::vector<Ref<Camera>> order_;
    std::string screenshotPath_;
    bool recordNullDraws_ = false;
};

}  // namespace engine
