/*
 * Builds a trigger polygon from up to four corner objects and, once marked cut, removes the logs
 * it overlaps. Awake adds the collider, UpdateCutPoint rebuilds its path as corners arrive, and
 * SetCut arms the next Update. That Update shrinks the path, queries it, destroys the logs and
 * then the corner objects.
 */
#include "level/cutting/log_cutting_shape.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/contact_filter_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/log.h"
#include "level/cutting/cutable_log.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kMaxOverlaps = 100;

}  // namespace

std::vector<Vector2> ShrinkTowardsAverage(std::vector<Vector2> points, float by) {
    // An empty path has no average, and the division below would be by zero.
    if (points.empty()) return points;
    Vector2 mean;
    for (Vector2 p : points) mean += p;
    mean = mean / static_cast<float>(points.size());
    // For a square of side 2 and by = 0.15, each corner moves about 0.106 along both x and y.
    for (Vector2& p : points) p = Vector2::MoveTowards(p, mean, by);
    return points;
}

void LogCuttingShape::Awake() {
    auto* poly = gameObject().AddComponent<engine::PolygonCollider2D>();
    // A marker for the saw's own query; nothing collides with it.
    poly->isTrigger = true;
    col = poly;
}

void LogCuttingShape::UpdateCutPoint(const std::string& ptName, engine::GameObject* cutPtObj) {
    if (ptName == "A") cutPointA = cutPtObj;
    else if (ptName == "B") cutPointB = cutPtObj;
    else if (ptName == "C") cutPointC = cutPtObj;
    else if (ptName == "D") cutPointD = cutPtObj;
    else return;
    if (!col) return;
    const Vector3 self = transform().position();
    std::vector<Vector2> path;
    for (const engine::Ref<engine::GameObject>* corner :
         {&cutPointA, &cutPointB, &cutPointC, &cutPointD}) {
        // A corner not given yet counts as the shape's own position, which is (0, 0) in the path.
        // The path holds plain offsets from that position, joined in the order A, B, C, D.
        const Vector3 p = *corner ? (*corner)->transform().position() : self;
        path.push_back({p.x - self.x, p.y - self.y});
    }
    col->SetPoints(path);
}

void LogCuttingShape::Update() {
    if (!cut || !col) return;
    col->SetPoints(ShrinkTowardsAverage(col->points(), 0.15f));
    col->Overlap(engine::ContactFilter2D::NoFilter(), found_, kMaxOverlaps);
    engine::Log::Info(std::to_string(found_.size()));
    for (engine::Collider2D* c : found_) engine::Log::Info(c->gameObject().tag);
    for (engine::Collider2D* c : found_) {
        engine::GameObject& go = c->gameObject();
        if (!go.CompareTag("Wood")) continue;
        CutableLog* log = go.GetComponent<CutableLog>();
        if (!log) continue;
        // Disabling comes first because CutableLog::OnDestroy returns at once for an enabled log,
        // leaving no snip effect and no notice to its neighbours.
        log->SetEnabled(false);
        engine::Destroy(&go);
    }
    // Clearing the flag limits the work to one frame per SetCut.
    cut = false;
    for (const engine::Ref<engine::GameObject>* corner :
         {&cutPointA, &cutPointB, &cutPointC, &cutPointD})
        if (*corner) engine::Destroy(corner->get());
}
