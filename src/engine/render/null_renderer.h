#pragma once
// The backend without a GPU: keeps the frame's passes, draws and blits as data for tests and
// headless runs. Only the last frame is kept. Passes and draws come only while the render
// system is asked to record them (RenderSystem::RecordNullDraws); blits always do.
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu_listener.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class NullRenderer : public Renderer, public GpuListener {
  public:
    struct DrawRecord {
        const Camera* camera = nullptr;
        const RenderTexture* target = nullptr;
        const Component* source = nullptr;
        std::string objectName;
        std::string spriteName;  // "" when the item has no sprite
        SortKey key;
        Color color;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        SpriteMaskInteraction stencil = SpriteMaskInteraction::None;
        int quads = 0;
    };
    struct PassRecord {
        const Camera* camera = nullptr;
        const RenderTexture* target = nullptr;
        Rect viewport;
        Color clearColor;
        int masks = 0;
        int firstDraw = 0;  // index into draws()
        int drawCount = 0;
    };
    struct BlitRecord {
        const Texture* source = nullptr;
        const RenderTexture* destination = nullptr;  // null: the screen
        Material material{nullptr};                  // its values at the time of the blit
        bool hasMaterial = false;
        Vector2 uvScale{1, 1};
        Vector2 uvOffset;
    };

    NullRenderer();
    ~NullRenderer() override;

    const char* name() const override { return "Null"; }
    bool showsPictures() const override { return false; }
    Vector2Int screenSize() const override;

    void BeginFrame() override;
    void RenderPass(const PassDesc& pass, const DrawList& list) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material,
              Vector2 uvScale, Vector2 uvOffset) override;
    bool ReadPixels(const RenderTexture* source, Image& out, std::string& error) override;
    void Present() override { ++presented_; }

    const std::vector<PassRecord>& passes() const { return passes_; }
    const std::vector<DrawRecord>& draws() const { return draws_; }
    std::span<const BlitRecord> blits() const { return {blits_.data(), blitCount_}; }
    int framesPresented() const { return presented_; }

    // GpuListener: counts what a GPU backend would have to free.
    void OnTextureDestroyed(uint64_t id, bool renderTexture) override;
    void OnShaderDestroyed(uint64_t) override {}

  private:
    void Track(const Texture* texture);

    std::vector<PassRecord> passes_;
    std::vector<DrawRecord> draws_;
    std::vector<BlitRecord> blits_;  // the first blitCount_ are this frame's
    size_t blitCount_ = 0;
    std::unique_ptr<Material> blank_;  // what a blit without a material records
    std::unordered_set<uint64_t> textures_;
    std::unordered_set<uint64_t> targets_;
    int presented_ = 0;
};

}  // namespace engine
