/*
 * Adds a sprite's quad to the draw list as a mask. OnEnable and OnDisable enter the mask in the
 * render system and take it out, and registered_ tells the destructor whether that is still to be
 * done. CollectMask culls by bounds() before passing on the world corners.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_component.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {
// Needs a sprite, which both callers check first. Corners run counter-clockwise from the bottom
// left in local space.
void Corners(const SpriteMask& m, Vector2 (&out)[4]) {
    Bounds b = m.sprite->bounds();
    const Matrix4x4& mat = m.transform().localToWorldMatrix();
    const Vector2 local[4] = {{b.min().x, b.min().y},
                              {b.max().x, b.min().y},
                              {b.max().x, b.max().y},
                              {b.min().x, b.max().y}};
    for (int i = 0; i < 4; ++i) out[i] = mat.MultiplyPoint(Vector3(local[i]));
}
}  // namespace

SpriteMask::~SpriteMask() {
    // The render system was given a bare pointer to this mask, so it must be withdrawn before the
    // object goes.
    if (*registered_)
        if (RenderSystem* rs = RenderSystem::Find()) rs->Remove(this);
}

Bounds SpriteMask::bounds() const {
    if (!sprite) return {transform().position(), {}};
    Vector2 c[4];
    Corners(*this, c);
    // Under rotation any corner can be the outermost, so all four are compared.
    Vector2 mn = c[0], mx = c[0];
    for (const Vector2& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Bounds::FromMinMax(mn, mx);
}

void SpriteMask::CollectMask(DrawList& list, const DrawContext& context) const {
    if (!sprite || !context.Visible(bounds())) return;
    Vector2 c[4];
    Corners(*this, c);
    list.AddMask(sprite->texture().get(), alphaCutoff, c, sprite->uv(), this);
}

void SpriteMask::OnEnable() {
    RenderSystem::Get().Add(this);
    *registered_ = true;
}

void SpriteMask::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Remove(this);
    *registered_ = false;
}

}  // namespace engine
