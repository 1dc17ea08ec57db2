/*
 * Cuts wood in two passes over the same stretch. A press fixes one marker on the edge of the wood,
 * the other follows the far edge while the cut is open, and finishing either stores the cut's
 * shape under its x range or, if that range already has one, completes the stored shape with the
 * two new corners. mouseDown tells whether a cut is open. WoodHit supplies the edges for both the
 * preview and the far marker, and a hit distance of zero is treated as no usable edge.
 */
#include "tools/cutting/saw_co.h"

#include <algorithm>
#include <string>

#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kProbes = 16;

Vector2 Pos2(const engine::GameObject& go) {
    const Vector3 p = go.transform().position();
    return {p.x, p.y};
}

void MoveTo(engine::GameObject* go, Vector2 p) {
    if (go) go->transform().SetPosition({p.x, p.y, 0});
}

}  // namespace

engine::RaycastHit2D SawCO::WoodHit(Vector2 origin, Vector2 dir, float length) const {
    // A zero length finds nothing, so the first round of the search in CanBePlaced, where d is 0,
    // is empty.
    if (length <= 0) return {};
    // The buffer is overwritten by each call, so the hit is handed back by value.
    engine::Physics2D::RaycastNonAlloc(origin, dir, length, woodLayer, *hits_);
    for (const engine::RaycastHit2D& hit : *hits_)
        if (hit.tag() == "Wood") return hit;
    return {};
}

void SawCO::SubSetup() {
    if (previewRenderer) {
        previewRenderer->color = engine::Color::white();
        previewRenderer->sortingLayerName = "Front";
    }
    // Forgets first cuts from an earlier selection, so a new cut cannot pair with them.
    cutDictionary.clear();
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(previewCollider.get()))
        box->SetSize({1, 1});
}

bool SawCO::CanBePlaced() {
    if (!preview) return false;
    float x = ToolCursor::CursorPos().x;
    const float y = preview->transform().position().y;
    // A point inside the wood first moves out to the side whose probe clears first.
    if (WoodHit({x, y}, {1, 0}, 0.01f)) {
        for (int i = 0; i < kProbes; ++i) {
            // Left is tried before right at each distance, up to 3.75 units out. For wood from x =
            // 2 to 5 and a cursor at 3, the left probe clears at 1.75, while the right one would
            // need 5.25.
            const float step = 0.25f * static_cast<float>(i);
            if (!WoodHit({x - step, y}, {1, 0}, 0.2f)) {
                x -= step;
                break;
            }
            if (!WoodHit({x + step, y}, {-1, 0}, 0.2f)) {
                x += step;
                break;
            }
        }
    }
    engine::RaycastHit2D taken;
    for (int i = 0; i < kProbes && !taken; ++i) {
        // The search widens by half a unit per round, up to 7.5, trying right before left. From
        // 1.75 in the example above, the second round hits the edge at x = 2.
        const float d = 0.5f * static_cast<float>(i);
        taken = WoodHit({x, y}, {1, 0}, d);
        if (!taken) taken = WoodHit({x, y}, {-1, 0}, d);
    }
    if (!taken) return false;
    // At distance zero there is no edge to snap to, so the preview stays where it is, yet the spot
    // still counts as valid.
    if (taken.distance != 0) MoveTo(preview.get(), taken.point);
    return true;
}

void SawCO::ReleaseLocation() {
    const Vector2 c = ToolCursor::CursorPos();
    const float s = c.x >= cutPointA.x ? 1.0f : -1.0f;
    bool found = false;
    for (int i = 0; i < kProbes; ++i) {
        // Probes walk from the first marker towards the cursor's side and look back, so the first
        // hit at a nonzero distance is the far edge. With the marker at 2 and wood up to 3, the
        // probe at 3.25 looks back and finds 3.
        const Vector2 probe = cutPointA + Vector2{0.25f * s * static_cast<float>(i), 0};
        const engine::RaycastHit2D hit = WoodHit(probe, {-s, 0}, 0.5f);
        if (hit && hit.distance != 0) {
            cutPointB = hit.point;
            found = true;
            break;
        }
    }
    if (found) {
        const Vector2 toA = cutPointA - c;
        // The angle runs from straight up to the line from the cursor to the first marker. With
        // the marker at (0, 0), the far edge at (1, 0) and the cursor at (1, 1) it is 135, so the
        // end rises by the width to (1, 1), a 45-degree cut. Between 67.5 and 112.5 the cut stays
        // level. The shift does not build up, because cutPointB was just reset from the hit.
        const float g = toA == Vector2{} ? 0.0f : Vector2::Angle({0, 1}, toA);
        const float w = std::fabs(cutPointA.x - cutPointB.x);
        if (g > 112.5f)
            cutPointB.y += w;
        else if (g < 67.5f)
            cutPointB.y -= w;
    }
    MoveTo(currentCutB.get(), cutPointB);
}

bool SawCO::FinishPressed() const {
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    if (in && (in->Click.WasReleased() || in->RightTrigger.WasReleased() ||
               in->AButton.WasReleased()))
        return true;
    // On a touch screen a cut starts with a lifted finger, so the next lift finishes it.
    InputManager* im = InputManager::Instance.get();
    // The frame check keeps the lift that started the cut from also finishing it, since
    // CursorObjectUpdate tests for both in one pass.
    return gm && gm->touchMode && im && startFrame_ != engine::Time::frameCount &&
           im->IsTouch(TouchPhase::Ended, false);
}

void SawCO::CursorObjectUpdate() {
    if (!preview) return;
    SnapPreview();
    // Has to follow SnapPreview: it reads the preview's height and may then move the preview on to
    // the edge of the wood, where StartCut picks it up.
    const bool ok = CanBePlaced();
    // Both tests are needed: after a completed pair currentCut still refers to the finished shape
    // while mouseDown is false.
    if (mouseDown && currentCut) {
        ReleaseLocation();
    } else if (ok && HasStock()) {
        const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
        InputManager* im = InputManager::Instance.get();
        const bool press = (im && im->IsTouch(TouchPhase::Ended, false)) ||
                           (in && (in->Click.WasPressed() || in->RightTrigger.WasPressed() ||
                                   in->AButton.WasPressed()));
        if (press && OnScreen(Pos2(*preview)) && gm && gm->allowBlockPlace) StartCut();
    }
    TintPreview(ok);
    if (mouseDown && currentCut && FinishPressed()) FinishCut();
}

void SawCO::StartCut() {
    if (!cutEndPoint) return;
    mouseDown = true;
    startFrame_ = engine::Time::frameCount;
    PlaceBlockSound();
    const Vector3 at = preview->transform().position();
    engine::GameObject* a = engine::Instantiate(*cutEndPoint, at, engine::Quaternion::identity());
    a->name = "CUT_A";
    currentCutA = a;
    cutPointA = Pos2(*a);
    // Both ends start equal, so a cut that never finds a far edge has no width and FinishCut
    // discards it.
    cutPointB = cutPointA;
    engine::GameObject* b = engine::Instantiate(*cutEndPoint, at, engine::Quaternion::identity());
    b->name = "CUT_B";
    currentCutB = b;
    engine::GameObject* shape =
        engine::GameObject::Create("NEW CUT_" + std::to_string(gm ? gm->gameTime : 0.0f));
    MoveTo(shape, cutPointA);
    currentCut = dynamic_cast<CutShapeLink*>(shape->AddComponent("LogCuttingShape"));
    if (!currentCut) {
        engine::Log::Error("the saw found no LogCuttingShape class");
        mouseDown = false;
        engine::Destroy(a);
        engine::Destroy(b);
        engine::Destroy(shape);
    }
}

void SawCO::FinishCut() {
    engine::GameObject* a = currentCutA.get();
    engine::GameObject* b = currentCutB.get();
    // Only the marker objects swap, leaving a on the left and b on the right; cutPointA and
    // cutPointB keep the order of the drag.
    if (a && b && Pos2(*a).x > Pos2(*b).x) {
        const Vector3 pa = a->transform().position();
        a->transform().SetPosition(b->transform().position());
        b->transform().SetPosition(pa);
    }
    mouseDown = false;
    // A cut without width is removed before DrawOneUnit, so it costs no stock.
    if (cutPointB.x == cutPointA.x) {
        if (a) engine::Destroy(a);
        if (b) engine::Destroy(b);
        engine::Destroy(&currentCut->gameObject());
        currentCut = nullptr;
        return;
    }
    // Ordering the ends makes the drag direction irrelevant: cuts from 5 to 2 and from 2 to 5
    // share the key {2, 5}.
    const CutKey key{std::min(cutPointA.x, cutPointB.x), std::max(cutPointA.x, cutPointB.x)};
    auto found = cutDictionary.find(key);
    // An entry whose shape no longer exists fails the second test, and the new cut takes its place
    // as a first cut.
    if (found != cutDictionary.end() && found->second) {
        // The markers have not been parented to this shape yet, so they outlive it and can join
        // the stored one.
        engine::Destroy(&currentCut->gameObject());
        currentCut = found->second;
        engine::Transform& shape = currentCut->transform();
        if (b) {
            // The first cut gave A on the left and B on the right. Making the right marker C and
            // the left one D lets the corners run around the shape in order.
            b->name = "CUT_C";
            b->transform().SetParent(&shape, true);
        }
        if (a) {
            a->name = "CUT_D";
            a->transform().SetParent(&shape, true);
        }
        currentCut->UpdateCutPoint("C", b);
        currentCut->UpdateCutPoint("D", a);
        currentCut->SetCut();
    } else {
        engine::Transform& shape = currentCut->transform();
        if (a) a->transform().SetParent(&shape, true);
        if (b) b->transform().SetParent(&shape, true);
        currentCut->UpdateCutPoint("A", a);
        currentCut->UpdateCutPoint("B", b);
        cutDictionary[key] = currentCut;
        currentCut = nullptr;
    }
    // Reached by first and second cuts alike, so a completed shape costs two units.
    DrawOneUnit();
}
