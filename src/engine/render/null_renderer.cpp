/*
 * Stands in for a GPU backend by writing down what it is asked to draw. BeginFrame clears the
 * frame's records and counters; RenderPass and Blit then add to them. Track notes each texture's
 * id on first sight, and OnTextureDestroyed, reached through the GpuListener registration, removes
 * it again. The id sets outlive the frame, so a texture counts as one upload for as long as it
 * lives.
 */
#include "engine/render/null_renderer.h"

#include "engine/object/game_object.h"
#include "engine/platform/display.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace engine {

NullRenderer::NullRenderer() {
    GpuListener::Set(this);
}

NullRenderer::~NullRenderer() {
    // Another listener may have registered since, and it must stay in place.
    if (GpuListener::Get() == this) GpuListener::Set(nullptr);
}

// Headless runs act as a window of the display's size.
Vector2Int NullRenderer::screenSize() const {
    DisplayMode m = Display::CurrentMode();
    return {m.width, m.height};
}

void NullRenderer::BeginFrame() {
    passes_.clear();
    draws_.clear();
    // The blit records themselves stay in the vector; only the count goes back to zero.
    blitCount_ = 0;
    stats_ = RenderStats{};
    stats_.liveTextures = static_cast<int>(textures_.size());
    stats_.liveRenderTargets = static_cast<int>(targets_.size());
}

void NullRenderer::Track(const Texture* t) {
    if (!t) return;
    if (t->isRenderTexture()) {
        targets_.insert(t->id());
    } else if (textures_.insert(t->id()).second) {
        ++stats_.textureUploads;
    }
    stats_.liveTextures = static_cast<int>(textures_.size());
    stats_.liveRenderTargets = static_cast<int>(targets_.size());
}

void NullRenderer::RenderPass(const PassDesc& pass, const DrawList& list) {
    ++stats_.passes;
    Track(pass.target);
    PassRecord p;
    p.camera = pass.camera;
    p.target = pass.target;
    p.viewport = pass.viewport;
    p.clearColor = pass.clearColor;
    p.masks = static_cast<int>(list.masks().size());
    // A pass owns the run of draws from this index on. If 5 draws exist and 3 are added, firstDraw
    // is 5 and drawCount is 3.
    p.firstDraw = static_cast<int>(draws_.size());
    for (const DrawItem& item : list.items()) {
        if (item.indexCount == 0) continue;
        Track(item.texture);
        DrawRecord d;
        d.camera = pass.camera;
        d.target = pass.target;
        d.source = item.source;
        // The names are copied, while camera, target, source, texture and material remain plain
        // pointers that don't keep their objects alive.
        if (item.source) d.objectName = item.source->gameObject().name;
        if (item.sprite) d.spriteName = item.sprite->name();
        d.key = item.key;
        d.color = item.color;
        d.texture = item.texture;
        d.material = item.material;
        d.stencil = item.stencil;
        // A quad is two triangles, so 12 indices count as 2.
        d.quads = static_cast<int>(item.indexCount / 6);
        draws_.push_back(std::move(d));
        ++stats_.itemsDrawn;
    }
    p.drawCount = static_cast<int>(draws_.size()) - p.firstDraw;
    passes_.push_back(p);
}

void NullRenderer::Blit(const Texture& source, RenderTexture* destination, const Material* material,
                        Vector2 uvScale, Vector2 uvOffset) {
    ++stats_.blits;
    Track(&source);
    Track(destination);
    // Records are kept from frame to frame and refilled, so a steady frame allocates none.
    if (blitCount_ == blits_.size()) blits_.emplace_back();
    BlitRecord& b = blits_[blitCount_++];
    b.source = &source;
    b.destination = destination;
    if (!material && !blank_) blank_ = std::make_unique<Material>(nullptr);
    // Copying the values protects the record from later changes to the caller's material. Without
    // a material the blank one's values are copied, so nothing from an earlier frame shows through
    // in a reused record.
    b.material.CopyValues(material ? *material : *blank_);
    b.hasMaterial = material != nullptr;
    b.uvScale = uvScale;
    b.uvOffset = uvOffset;
}

bool NullRenderer::ReadPixels(const RenderTexture*, Image&, std::string& error) {
    error = "the Null renderer keeps no pixels";
    return false;
}

// The live counts in the stats follow at the next Track or BeginFrame.
void NullRenderer::OnTextureDestroyed(uint64_t id, bool renderTexture) {
    if (renderTexture)
        targets_.erase(id);
    else
        textures_.erase(id);
}

}  // namespace engine
