/*
 * Lays out a row of points once in Start, then in LateUpdate draws them, steps them and lets a
 * subclass react. The points in ropeSegments are the shared state: drawing reads posNow, the
 * Verlet step writes both positions, and the constraint passes shift posNow alone, so their
 * corrections become part of the next step's velocity. Inside Simulate the hooks keep a fixed
 * order: PreSimulate, the step, AttachToObjects and AddedConstraints within the passes, then
 * PostSimulate. PostLateUpdate comes last and also runs when Simulate returned early for lack of
 * real time.
 */
#include "level/ropes/rope.h"

#include <cmath>

#include "core/cursor/game_cursor.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/ropes/rope_geometry.h"

using engine::Vector2;
using engine::Vector3;

void Rope::Start() {
    RunStartRoutine();
}

void Rope::RunStartRoutine() {
    if (darwWithLineRenderer) {
        lineRenderer = GetComponent<engine::LineRenderer>();
        if (!lineRenderer) lineRenderer = gameObject().AddComponent<engine::LineRenderer>();
        if (lineMaterial) lineRenderer->SetSharedMaterial(lineMaterial);
    }
    BuildRope();
    if (drawSegmentSprites) MakeSegmentSprites();
}

Vector2 Rope::BuildOrigin() const {
    if (GameCursor* c = GameCursor::Instance.get()) return c->adjustedPos;
    return Vector2(transform().position());
}

// Appends without clearing, so it expects an empty list. With 7 segments of 0.5 the last point
// lies 3 units below the origin, since the first sits on the origin itself.
void Rope::BuildRope() {
    numSegments = totalSegments;
    ropeSegLen = segmentDistance;
    Vector2 at = BuildOrigin();
    for (int i = 0; i < numSegments; ++i) {
        ropeSegments.emplace_back(at);
        at.y -= ropeSegLen;
        // The diagonal layout starts the points about 0.71 apart for a length of 0.5; the distance
        // passes then draw them in.
        if (buildRopeInXAsWell) at.x += ropeSegLen;
    }
}

void Rope::MakeSegmentSprites() {
    for (size_t i = 0; i < ropeSegments.size(); ++i) {
        engine::GameObject* seg = engine::GameObject::Create("Rope Segment");
        seg->transform().SetParent(&transform(), false);
        auto* sr = seg->AddComponent<engine::SpriteRenderer>();
        sr->sprite = segmentSprite;
        sr->sortingLayerName = sortLayer;
        const Vector2 p = ropeSegments[i].posNow;
        seg->transform().SetPosition({p.x, p.y, 0});
        segmentSprites.emplace_back(seg);
    }
}

engine::GameObject* Rope::GetSegementObject(int no) const {
    if (no < 0 || no >= static_cast<int>(segmentSprites.size())) {
        engine::Log::Error("Rope segment " + std::to_string(no) + " is outside the rope's " +
                           std::to_string(segmentSprites.size()) + " segments");
        return nullptr;
    }
    return segmentSprites[static_cast<size_t>(no)].get();
}

Vector2 Rope::GetEndPoint() const {
    const int last = numSegments - 1;
    if (last < 0 || last >= static_cast<int>(ropeSegments.size())) return Vector2::zero();
    return ropeSegments[static_cast<size_t>(last)].posNow;
}

float Rope::TimeScaled() {
    if (engine::Time::unscaledDeltaTime <= 0) return 0;
    return engine::Time::deltaTime / engine::Time::unscaledDeltaTime;
}

void Rope::LateUpdate() {
    // firstAcive grants an inactive rope one full pass, so its shape and sprites are set at least
    // once.
    if (!active && !firstAcive) return;
    DrawRope();
    Simulate();
    PostLateUpdate();
    firstAcive = false;
}

void Rope::DrawRope() {
    const size_t n = ropeSegments.size();
    if (darwWithLineRenderer && lineRenderer) {
        lineRenderer->startWidth = 0.1f;
        lineRenderer->endWidth = 0.1f;
        std::vector<Vector3> points;
        points.reserve(n);
        for (const RopeSegment& s : ropeSegments) points.emplace_back(s.posNow.x, s.posNow.y, 0);
        lineRenderer->SetPositions(std::move(points));
    }
    if (!drawSegmentSprites) return;
    for (size_t i = 0; i < segmentSprites.size() && i < n; ++i) {
        engine::GameObject* seg = segmentSprites[i].get();
        if (!seg) continue;
        const Vector2 p = ropeSegments[i].posNow;
        seg->transform().SetPosition({p.x, p.y, 0});
        if (!rotateSegSprites || n < 2) continue;
        // The first segment has no predecessor and takes the direction to the second, which the n
        // < 2 test above guarantees to exist.
        const Vector2 d = i == 0 ? ropeSegments[1].posNow - ropeSegments[0].posNow
                                 : ropeSegments[i].posNow - ropeSegments[i - 1].posNow;
        seg->transform().SetEulerAngles({0, 0, rope_geometry::UpAngle(d) + spriteRotOffset});
    }
}

void Rope::Simulate() {
    if (!active && !firstAcive) return;
    // A frame without real time (a hitch the clock reports as zero) leaves the rope as it is.
    if (engine::Time::unscaledDeltaTime <= 0) return;
    PreSimulate();
    const float carry = TimeScaled();
    // Gravity acts as a distance per step, not an acceleration: -1 over a 0.02 s frame lowers each
    // point by 0.02.
    const Vector2 fall = gravity * engine::Time::deltaTime;
    rope_geometry::VerletStep(ropeSegments, carry, fall);
    // Correcting one pair disturbs its neighbour, so the error only shrinks over repeated passes;
    // fewer passes make a stretchier rope.
    for (int i = 0; i < simulatonAccuracy; ++i) ApplyConstraints();
    PostSimulate();
}

// The ends are pinned again before each pass because the previous one may have pulled the last
// point off its object.
void Rope::ApplyConstraints() {
    AttachToObjects();
    rope_geometry::DistancePass(
        ropeSegments, numSegments, [this](int) { return ropeSegLen; },
        [this] { AddedConstraints(); });
}

void Rope::AttachToObjects() {
    if (ropeSegments.empty()) return;
    if (attachEndOneToMouse) {
        if (engine::Camera* cam = engine::Camera::main()) {
            const Vector2 m = engine::Input::mousePosition();
            ropeSegments.front().posNow = Vector2(cam->ScreenToWorldPoint({m.x, m.y, 0}));
        }
    }
    // An attached object wins over the mouse, as it overwrites the position set just above.
    if (endOneAttach) ropeSegments.front().posNow = Vector2(endOneAttach->transform().position());
    if (endTwoAttach) {
        const int last = std::min(numSegments, static_cast<int>(ropeSegments.size())) - 1;
        if (last >= 0)
            ropeSegments[static_cast<size_t>(last)].posNow =
                Vector2(endTwoAttach->transform().position());
    }
}
