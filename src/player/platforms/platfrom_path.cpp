/*
 * Draws a platform's route once at start and, for a circling platform, keeps a chain stretched
 * between the centre and the platform. Start looks up the PlatformController on the same object,
 * then builds a line or dots from its waypoints and the links from its radius. LateUpdate places
 * the links again from the controller's centre and this object's present position. The controller
 * must be looked up first, since the builders take their data from it and give up quietly without
 * it.
 */
#include "player/platforms/platfrom_path.h"

#include <cmath>

#include "core/movers/snap_to_grid.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "player/platforms/platform_controller.h"

using engine::Vector2;
using engine::Vector3;

namespace {

engine::GameObject* SpriteObject(const std::string& name,
                                 const std::shared_ptr<engine::Sprite>& sprite,
                                 const std::string& layer, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return go;
}

}  // namespace

void PlatfromPath::Start() {
    platform = GetComponent<PlatformController>();
    if (drawPath) {
        if (useLineRenderer)
            DrawLineRendererPath();
        else
            BuildPath();
    }
    if (drawChain) BuildChain();
}

void PlatfromPath::LateUpdate() {
    if (drawChain) PositionChain();
}

void PlatfromPath::AddPathPt(Vector2 dotPos, engine::GameObject& pt) {
    engine::GameObject* dot = engine::Instantiate(pt, Vector3(dotPos.x, dotPos.y, 0));
    dots.emplace_back(dot);
    if (engine::GameObject* c = pathContainer.get())
        dot->transform().SetParent(&c->transform(), true);
}

void PlatfromPath::DrawLineRendererPath() {
    PlatformController* p = platform.get();
    if (!p || p->GetWaypoints().size() < 2) return;
    auto* line = gameObject().AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 1.0f / 32.0f;
    if (lineRendererMat) line->SetSharedMaterial(lineRendererMat);
    line->SetPositions(p->GetWaypointsV3());
}

void PlatfromPath::BuildPath() {
    PlatformController* p = platform.get();
    if (!p || p->GetWaypoints().size() < 2) return;
    const std::vector<Vector2>& stops = p->GetWaypoints();
    // Not attached to the platform: the dots stay where they were placed.
    engine::GameObject* container = engine::GameObject::Create(gameObject().name + " Path");
    Vector3 at = transform().position();
    container->transform().SetPosition({at.x, at.y, 0});
    pathContainer = container;

    // One model dot carries the sprite, sorting and snapping, and AddPathPt copies it, so its
    // settings must be complete before the loop.
    engine::GameObject* dot = SpriteObject("Path Dot", pathSprite, pathSportLayer, pathSortIndex);
    dot->AddComponent<SnapToGrid>()->snapTo = 1;
    float carry = 0;
    // Two neighbouring stops make one segment, so 4 stops give 3; the last stop is not joined back
    // to the first.
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        Vector2 a = stops[i], b = stops[i + 1];
        float c = (Vector2::Distance(a, b) - carry) / dotSpacing;
        int k = static_cast<int>(std::floor(c));
        for (int j = 0; j < k; ++j) {
            float t = engine::mathf::Clamp01(carry / c + static_cast<float>(j) / c);
            AddPathPt(a + (b - a) * t, *dot);
        }
        carry = dotSpacing * (c - static_cast<float>(k));
    }
    // The model dot itself would show as a stray dot at the world's origin.
    engine::Destroy(dot);
}

void PlatfromPath::BuildChain() {
    PlatformController* p = platform.get();
    if (!p || !p->circle) {
        // Clearing the flag also stops LateUpdate from calling PositionChain for a chain that was
        // never built.
        drawChain = false;
        return;
    }
    // The count is fixed here: radius 2 with spacing 0.4 gives 5 links, and a later change of
    // distance only spreads or squeezes them.
    int links = engine::mathf::RoundToInt(p->radius / chainSpacing);
    for (int i = 0; i < links; ++i) {
        engine::GameObject* link =
            SpriteObject("Chain Link", linkSprite, chainSportLayer, chainSortIndex);
        link->transform().SetParent(&transform(), false);
        chain.emplace_back(link);
    }
    if (attachSprite) {
        engine::GameObject* anchor =
            SpriteObject("Chain Anchor", attachSprite, chainSportLayer, chainSortIndex - 5);
        // Unlike the links, the anchor gets no parent, so it is left at the centre as it was at
        // this moment.
        anchor->transform().SetPosition({p->centerPt.x, p->centerPt.y, 0});
    }
    PositionChain();
}

void PlatfromPath::PositionChain() {
    PlatformController* p = platform.get();
    if (!p) return;
    Vector2 centre = p->centerPt;
    Vector2 pos = transform().position();
    float n = static_cast<float>(chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
        engine::GameObject* link = chain[i].get();
        if (!link) continue;
        // Link i sits at i/n of the way out: with 5 links the fractions are 0, 0.2, 0.4, 0.6 and
        // 0.8, so the first covers the centre and the last stops short of the platform's position.
        // An empty chain skips the loop, so n is not a zero divisor here.
        Vector2 at = centre + (pos - centre) * engine::mathf::Clamp01(static_cast<float>(i) / n);
        link->transform().SetPosition({at.x, at.y, 0});
    }
}
