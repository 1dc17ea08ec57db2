#pragma once
// What one camera draws this frame: vertices and indices in world space, and one item per
// piece of geometry with its sort key, texture, material and stencil test. Render components
// (sprites, lines, tilemaps, particles, and later text meshes) add their geometry here; the
// render system sorts and hands the list to the backend.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/render_enums.h"

namespace engine {

class Texture;
class Material;
class Sprite;
class Component;

struct Vertex {
    float x, y;
    float u, v;
    uint32_t color;  // RGBA8, red in the lowest byte
};

uint32_t PackColor(Color c);
Color UnpackColor(uint32_t c);

struct SortKey {
    int layer = 0;     // sorting layer index
    int order = 0;     // order in layer
    float z = 0;       // further away (larger z) draws first
    int creation = 0;  // creation order of the component
    int sub = 0;       // order of items within one component
};
bool DrawsBefore(const SortKey& a, const SortKey& b);

struct DrawItem {
    SortKey key;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Texture* texture = nullptr;    // null: white
    const Material* material = nullptr;  // null: the default sprite material
    SpriteMaskInteraction stencil = SpriteMaskInteraction::None;
    // What the Null backend records and tests read.
    const Component* source = nullptr;
    const Sprite* sprite = nullptr;
    Color color;
};

// Geometry written into the stencil before a camera's items: shapes of sprite masks.
struct MaskItem {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Texture* texture = nullptr;
    float alphaCutoff = 0;
    const Component* source = nullptr;
};

class DrawList {
  public:
    void Clear();

    // A quad from four corners (bottom-left, bottom-right, top-right, top-left) and a uv rect.
    DrawItem& AddQuad(const SortKey& key, const Texture* texture, const Material* material,
                      const Vector2 (&corners)[4], Rect uv, Color color);
    // Starts an item whose quads are appended with AppendQuad (tilemaps, particles, text).
    DrawItem& BeginItem(const SortKey& key, const Texture* texture, const Material* material);
    void AppendQuad(DrawItem& item, const Vector2 (&corners)[4], Rect uv, uint32_t color);
    // The same from four finished vertices, in the corners' order (geometry kept between frames).
    void AppendQuad(DrawItem& item, const Vertex (&vertices)[4]);
    // Appends vertices and triangle indices (relative to the first new vertex) to an item.
    void AppendTriangles(DrawItem& item, const Vertex* vertices, size_t vertexCount,
                         const uint32_t* indices, size_t indexCount);
    void AddMask(const Texture* texture, float alphaCutoff, const Vector2 (&corners)[4], Rect uv,
                 const Component* source);

    // Sorts items into drawing order (stable for equal keys).
    void Sort();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawItem>& items() const { return items_; }
    std::vector<DrawItem>& items() { return items_; }
    const std::vector<MaskItem>& masks() const { return masks_; }
    bool usesStencil() const;

  private:
    void PushQuad(const Vector2 (&corners)[4], Rect uv, uint32_t color);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawItem> items_;
    std::vector<MaskItem> masks_;
};

}  // namespace engine
