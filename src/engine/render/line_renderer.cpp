/*
 * Turns a list of points into a textured, coloured triangle strip for the camera's draw list.
 * WorldPoints flattens the points to 2D world space, and both the culling box and the mesh are
 * built from its result. CollectDraws measures the length along the line, places two vertices at
 * each point and joins neighbouring pairs with two triangles.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// Sharp corners would make miters spike; beyond this factor the joint is cut.
constexpr float kMaxMiter = 3.0f;
}  // namespace

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> out;
    out.reserve(positions.size());
    const Matrix4x4* m = useWorldSpace ? nullptr : &transform().localToWorldMatrix();
    // z is dropped after the transform, so a local z can still shift x and y when the object is
    // rotated.
    for (const Vector3& p : positions) out.push_back(m ? Vector2(m->MultiplyPoint(p)) : Vector2(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector2> pts = WorldPoints();
    if (pts.empty()) return {transform().position(), {}};
    Vector2 mn = pts[0], mx = pts[0];
    for (const Vector2& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // The widest half width times the largest miter, so for widths of zero or more no corner
    // reaches outside the box. A width of 0.2 gives a pad of 0.3.
    float pad = std::max(startWidth, endWidth) * 0.5f * kMaxMiter;
    return Bounds::FromMinMax({mn.x - pad, mn.y - pad, 0}, {mx.x + pad, mx.y + pad, 0});
}

void LineRenderer::CollectDraws(DrawList& list, const DrawContext& context) {
    std::vector<Vector2> pts = WorldPoints();
    // Returning before BeginItem keeps lines that are too short or out of view from leaving an
    // empty item in the list.
    if (pts.size() < 2 || !context.Visible(bounds())) return;

    // Distance from the start to each point: points at x = 0, 1 and 4 give 0, 1, 4 and, divided by
    // the total, t = 0, 0.25, 1.
    std::vector<float> along(pts.size(), 0.0f);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = along.back();

    const Material* mat = drawMaterial();
    std::shared_ptr<Texture> tex = mat->GetTexture("_MainTex");
    DrawItem& item = list.BeginItem(sortKey(), tex ? tex.get() : nullptr, mat);
    item.color = startColor;
    Stamp(item);

    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    verts.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Direction of the joint: the mean of the two segments' directions.
        Vector2 in = i > 0 ? (pts[i] - pts[i - 1]).normalized() : Vector2{};
        Vector2 out = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).normalized() : Vector2{};
        Vector2 dir = (in + out).normalized();
        // The sum is zero when the line turns straight back on itself. One segment's direction is
        // then used, preferably the outgoing one.
        if (dir == Vector2{}) dir = out == Vector2{} ? in : out;
        Vector2 normal = Vector2::Perpendicular(dir);
        float miter = 1.0f;
        if (in != Vector2{} && out != Vector2{}) {
            float cosHalf = Vector2::Dot(normal, Vector2::Perpendicular(out));
            // Dividing by the cosine of half the turn keeps the strip's width even through a
            // corner: a right angle gives 1 / 0.707, about 1.41. The lower bound on the cosine
            // also prevents a division by zero.
            miter = std::min(kMaxMiter, 1.0f / std::max(std::fabs(cosHalf), 1.0f / kMaxMiter));
        }
        // All points may coincide, making the total zero; t then stays 0 and the start values
        // apply.
        float t = total > 0 ? along[i] / total : 0.0f;
        float half = (startWidth + (endWidth - startWidth) * t) * 0.5f * miter;
        uint32_t c = PackColor(Color::Lerp(startColor, endColor, t));
        float u = textureMode == LineTextureMode::Tile ? along[i] : t;
        Vector2 a = pts[i] - normal * half, b = pts[i] + normal * half;
        verts.push_back({a.x, a.y, u, 0, c});
        verts.push_back({b.x, b.y, u, 1, c});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, one on each side. For i = 2, k is 2 and the
            // triangles are 2, 4, 5 and 2, 5, 3, joining the previous pair to the one just added.
            uint32_t k = static_cast<uint32_t>(2 * (i - 1));
            const uint32_t quad[6] = {k, k + 2, k + 3, k, k + 3, k + 1};
            idx.insert(idx.end(), quad, quad + 6);
        }
    }
    list.AppendTriangles(item, verts.data(), verts.size(), idx.data(), idx.size());
}

}  // namespace engine
