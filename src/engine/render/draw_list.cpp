/*
 * Collects a camera's geometry in one shared vertex array and one shared index array, while items
 * and masks refer to it by index range. Callers clear the list, add items and masks, then sort.
 * Each range must be contiguous, so finish one item's appends before starting another item or
 * adding a mask. Sorting moves the items only, never the geometry.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/image.h"

namespace engine {

uint32_t PackColor(Color c) {
    return static_cast<uint32_t>(ToByte(c.r)) | (static_cast<uint32_t>(ToByte(c.g)) << 8) |
           (static_cast<uint32_t>(ToByte(c.b)) << 16) | (static_cast<uint32_t>(ToByte(c.a)) << 24);
}

// 0xFF0000FF gives {1, 0, 0, 1}, opaque red. Eight bits per channel remain, so a packed colour
// comes back in steps of 1/255.
Color UnpackColor(uint32_t c) {
    return {static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
            static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>(c >> 24) / 255.0f};
}

// The first field that differs decides; z alone is compared the other way round, so that farther
// items come first. With equal layer and order, z 5 draws before z 2.
bool DrawsBefore(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.creation != b.creation) return a.creation < b.creation;
    return a.sub < b.sub;
}

void DrawList::Clear() {
    // Clearing a vector keeps its capacity, so the next fill can reuse the memory.
    vertices_.clear();
    indices_.clear();
    items_.clear();
    masks_.clear();
}

void DrawList::PushQuad(const Vector2 (&c)[4], Rect uv, uint32_t color) {
    // Taken before the vertices are added, since indices count from the start of the whole array.
    // With 4 vertices present the quad's indices are 4, 5, 6, 4, 6, 7: two triangles sharing the
    // diagonal from corner 0 to corner 2.
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({c[0].x, c[0].y, uv.xMin(), uv.yMin(), color});
    vertices_.push_back({c[1].x, c[1].y, uv.xMax(), uv.yMin(), color});
    vertices_.push_back({c[2].x, c[2].y, uv.xMax(), uv.yMax(), color});
    vertices_.push_back({c[3].x, c[3].y, uv.xMin(), uv.yMax(), color});
    const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
}

DrawItem& DrawList::BeginItem(const SortKey& key, const Texture* texture,
                              const Material* material) {
    // The returned reference lasts only until the next item is added, as the vector may
    // reallocate.
    DrawItem& item = items_.emplace_back();
    item.key = key;
    // The range starts at the current end of the indices with a count of 0; each append then
    // raises the count.
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    item.texture = texture;
    item.material = material;
    return item;
}

DrawItem& DrawList::AddQuad(const SortKey& key, const Texture* texture, const Material* material,
                            const Vector2 (&corners)[4], Rect uv, Color color) {
    DrawItem& item = BeginItem(key, texture, material);
    // Kept on the item unpacked as well; the vertices carry the packed form.
    item.color = color;
    AppendQuad(item, corners, uv, PackColor(color));
    return item;
}

void DrawList::AppendQuad(DrawItem& item, const Vector2 (&corners)[4], Rect uv, uint32_t color) {
    PushQuad(corners, uv, color);
    item.indexCount += 6;
}

void DrawList::AppendQuad(DrawItem& item, const Vertex (&v)[4]) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    // The source must not lie in this list's own vertex array, which may move while it grows.
    vertices_.insert(vertices_.end(), v, v + 4);
    const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
    item.indexCount += 6;
}

void DrawList::AppendTriangles(DrawItem& item, const Vertex* vertices, size_t vertexCount,
                               const uint32_t* indices, size_t indexCount) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // Rebased from the caller's numbering: with 10 vertices already present, 0, 1, 2 become 10,
    // 11, 12.
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    item.indexCount += static_cast<uint32_t>(indexCount);
}

void DrawList::AddMask(const Texture* texture, float alphaCutoff, const Vector2 (&corners)[4],
                       Rect uv, const Component* source) {
    MaskItem m;
    // Must be read before PushQuad, which appends the six indices this range covers.
    m.firstIndex = static_cast<uint32_t>(indices_.size());
    m.indexCount = 6;
    m.texture = texture;
    m.alphaCutoff = alphaCutoff;
    m.source = source;
    PushQuad(corners, uv, 0xFFFFFFFFu);
    masks_.push_back(m);
}

void DrawList::Sort() {
    // Each item keeps its firstIndex, so it still finds its geometry after moving. A reference to
    // an item taken earlier may now show a different one.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return DrawsBefore(a.key, b.key);
    });
}

// BeginItem leaves stencil at None and callers set it on the returned item, so ask only once the
// list is filled.
bool DrawList::usesStencil() const {
    // Even without masks: "visible inside" must then hide its renderer.
    return std::any_of(items_.begin(), items_.end(),
                       [](const DrawItem& i) { return i.stencil != SpriteMaskInteraction::None; });
}

}  // namespace engine
