#pragma once
// Base of everything a camera draws: sorting layer by name, order in layer, mask interaction
// and the material, with a per-renderer instance made on first write through material().
// Subclasses add their geometry to the camera's draw list in CollectDraws.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/scratch.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_enums.h"

namespace engine {

class Camera;
class Material;

// What a camera tells its renderers while collecting: the visible world rectangle for culling.
struct DrawContext {
    const Camera* camera = nullptr;
    Rect view;
    bool Visible(const Bounds& b) const;
};

class RenderComponent : public Component {
  public:
    RenderComponent() = default;
    // Copies (Instantiate) share whatever material the original shows; an instance of their own
    // is made when they first write.
    RenderComponent(const RenderComponent& other) = default;
    ~RenderComponent() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The material as set (shared with others unless an instance was made); null = default.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy, made on first call; writes to it change only this renderer.
    Material& material();
    bool hasMaterialInstance() const { return *ownsInstance_; }

    int sortingLayerIndex() const;
    SortKey sortKey(int sub = 0) const;

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const = 0;
    virtual void CollectDraws(DrawList& list, const DrawContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    friend void RegisterRenderTypes();
    // The material the backend uses for this renderer's items (never null).
    const Material* drawMaterial() const;
    // Fills in the fields every item of this renderer shares.
    void Stamp(DrawItem& item) const;

    std::shared_ptr<Material> material_;

  private:
    Scratch<bool> ownsInstance_;
    Scratch<bool> registered_;
    struct LayerCache {
        std::string name;
        int layer = -1;
        int generation = -1;
    };
    mutable Scratch<LayerCache> layerCache_;
};

}  // namespace engine
