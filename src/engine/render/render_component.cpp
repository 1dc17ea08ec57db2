/*
 * Connects a drawable component to the render system and supplies what its draw items share:
 * material, sort key and mask setting. Enabling registers it and disabling removes it. Draw code
 * reads the material through drawMaterial, which never makes a copy, while material() gives the
 * renderer its own before handing it out for writing.
 */
#include "engine/render/render_component.h"

#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace engine {

bool DrawContext::Visible(const Bounds& b) const {
    Vector3 mn = b.min(), mx = b.max();
    // Boxes that only touch the view's edge count as visible, and z plays no part.
    return mx.x >= view.xMin() && mn.x <= view.xMax() && mx.y >= view.yMin() && mn.y <= view.yMax();
}

RenderComponent::~RenderComponent() {
    // Covers a component destroyed while still registered. Find can return null, in which case
    // there is nothing to leave.
    if (*registered_)
        if (RenderSystem* rs = RenderSystem::Find()) rs->Remove(this);
}

// Gives up any own instance, so the next material() call copies the new material instead of
// writing to the shared one.
void RenderComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    *ownsInstance_ = false;
}

Material& RenderComponent::material() {
    if (!*ownsInstance_) {
        const Material& from = material_ ? *material_ : *Material::Default();
        auto copy = std::make_shared<Material>(from);
        copy->name = from.name + " (Instance)";
        // `from` may refer to the material held here, so its name has to be read before this
        // assignment can release it.
        material_ = std::move(copy);
        *ownsInstance_ = true;
    }
    return *material_;
}

const Material* RenderComponent::drawMaterial() const {
    return material_ ? material_.get() : Material::Default().get();
}

int RenderComponent::sortingLayerIndex() const {
    LayerCache& cache = *layerCache_;
    // The layer name is a public field with no setter, so a change is noticed by comparing it
    // here. The generation catches changes to the layer list itself.
    if (cache.generation != SortingLayers::generation() || cache.name != sortingLayerName) {
        cache.name = sortingLayerName;
        cache.layer = SortingLayers::IndexOf(sortingLayerName);
        cache.generation = SortingLayers::generation();
    }
    return cache.layer;
}

SortKey RenderComponent::sortKey(int sub) const {
    SortKey k;
    k.layer = sortingLayerIndex();
    k.order = sortingOrder;
    k.z = transform().position().z;
    k.creation = GetInstanceID();
    k.sub = sub;
    return k;
}

void RenderComponent::Stamp(DrawItem& item) const {
    item.stencil = maskInteraction;
    item.source = this;
}

void RenderComponent::OnEnable() {
    RenderSystem::Get().Add(this);
    *registered_ = true;
}

void RenderComponent::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Remove(this);
    *registered_ = false;
}

}  // namespace engine
