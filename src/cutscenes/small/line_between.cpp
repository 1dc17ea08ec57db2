/*
 * Each frame, stretches this object's line renderer between two other objects, flattened to z 0,
 * and disables the renderer rather than this component, so the line returns once both ends exist.
 */
#include "cutscenes/small/line_between.h"

#include "engine/object/game_object.h"
#include "engine/render/line_renderer.h"

void LineBetween::Start() {
    lr = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lr.get()) line->sortingLayerName = layer;
}

void LineBetween::Update() {
    engine::LineRenderer* line = lr.get();
    if (!line) return;
    const engine::GameObject* ga = objA.get();
    const engine::GameObject* gb = objB.get();
    const engine::Transform* a = ga ? &ga->transform() : nullptr;
    const engine::Transform* b = gb ? &gb->transform() : nullptr;
    // This has to come before the early return, or a stale line would stay visible.
    line->SetEnabled(a && b);
    if (!a || !b) return;
    linePoints.resize(2);
    linePoints[0] = {a->position().x, a->position().y, 0};
    linePoints[1] = {b->position().x, b->position().y, 0};
    line->SetPositions(linePoints);
}
