/*
 * Runs a rope of linked points in which one link, from middleSegment to the next point, is as long
 * as the plank. Start measures the plank, then builds the points and their sprites; LateUpdate
 * draws the points, steps and constrains them, and fits the plank to its link. These steps share
 * ropeSegments, and segmentSprites runs parallel to it by index. LateUpdate does nothing until
 * BuildRope has set built_.
 */
#include "level/ropes/beetle_rope_platforma.h"

#include <algorithm>
#include <cmath>

#include "core/math/game_math.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/planks/rotating_block.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_geometry.h"

using engine::Vector2;
using engine::Vector3;

void BeetleRopePlatforma::Start() {
    if (RotatingBlock* plank = centerPlatform.get()) {
        float w = 0;
        if (auto* box = plank->GetComponent<engine::BoxCollider2D>()) w = box->size().x;
        engine::Log::Info(std::to_string(w));
        // The collider's own width plus the margin: a box 2 wide gives 2 + 0.1875 = 2.1875.
        // Without a box the link is just the margin, and without a plank platformWidth keeps the
        // value it had.
        platformWidth = w + platfromExtention;
    }
    if (drawWithLineRenderer) {
        lineRenderer = GetComponent<engine::LineRenderer>();
        if (!lineRenderer) lineRenderer = gameObject().AddComponent<engine::LineRenderer>();
        if (lineMaterial) lineRenderer->SetSharedMaterial(lineMaterial);
    }
    if (!BuildRope()) return;
    if (drawSegmentSprites) MakeSegmentSprites();
}

bool BeetleRopePlatforma::BuildRope() {
    numSegments = totalSegments;
    ropeSegLen = segmentDistance;
    if (numSegments < kMinSegments) {
        // The plank link needs a rope point on either side of it.
        engine::Log::Error(gameObject().name + ": a beetle rope needs at least " +
                           std::to_string(kMinSegments) + " segments, not " +
                           std::to_string(numSegments));
        // Besides these flags, built_ stays false after a failed first build, so setting active
        // later does not start LateUpdate on an empty rope.
        active = firstAcive = false;
        return false;
    }
    Vector2 at = transform().position();
    ropeSegments.clear();
    // Neighbouring points start ropeSegLen apart, or about 0.71 apart for 0.5 when x is stepped
    // too. The plank link starts like the rest; the constraint passes bring the links to their own
    // lengths.
    for (int i = 0; i < numSegments; ++i) {
        ropeSegments.emplace_back(at);
        at.y -= ropeSegLen;
        if (buildRopeInXAsWell) at.x += ropeSegLen;
    }
    // Index of the point where the plank link begins: 7 segments give 3 - 1 = 2, so it joins
    // points 2 and 3. By default nearbyint takes halves to the even number, so 6 segments give 1
    // and 8 give 3. Two segments would give -1, which the minimum rules out.
    middleSegment = static_cast<int>(std::nearbyint((numSegments - 1) * 0.5f)) - 1;
    built_ = true;
    return true;
}

void BeetleRopePlatforma::MakeSegmentSprites() {
    for (size_t i = 0; i < ropeSegments.size(); ++i) {
        engine::GameObject* seg = engine::GameObject::Create("Rope Segment");
        seg->transform().SetParent(&transform(), false);
        auto* sr = seg->AddComponent<engine::SpriteRenderer>();
        sr->sprite = static_cast<int>(i) > middleSegment ? segmentSpriteB : segmentSprite;
        sr->sortingLayerName = sortLayer;
        const Vector2 p = ropeSegments[i].posNow;
        seg->transform().SetPosition({p.x, p.y, 0});
        segmentSprites.emplace_back(seg);
        if (makeDebugPlatform && static_cast<int>(i) == middleSegment) {
            engine::GameObject* plank = engine::GameObject::Create("Debug Platform");
            plank->transform().SetParent(&transform(), false);
            auto* psr = plank->AddComponent<engine::SpriteRenderer>();
            psr->sprite = middleSegementSprite;
            psr->color = {1, 1, 1, 0.25f};
            psr->sortingLayerName = sortLayer;
            auto* box = plank->AddComponent<engine::BoxCollider2D>();
            box->SetSize(platformColliderSize);
            box->SetOffset({1.064f, 0});
            platform = plank;
        }
    }
}

// Null for an index outside the sprite list, which stays empty when drawSegmentSprites is off.
engine::GameObject* BeetleRopePlatforma::GetSegementObject(int no) const {
    if (no < 0 || no >= static_cast<int>(segmentSprites.size())) {
        engine::Log::Error("Rope segment " + std::to_string(no) + " is outside the rope's " +
                           std::to_string(segmentSprites.size()) + " segments");
        return nullptr;
    }
    return segmentSprites[static_cast<size_t>(no)].get();
}

Vector2 BeetleRopePlatforma::GetEndPoint() const {
    const int last = numSegments - 1;
    if (last < 0 || last >= static_cast<int>(ropeSegments.size())) return Vector2::zero();
    return ropeSegments[static_cast<size_t>(last)].posNow;
}

void BeetleRopePlatforma::LateUpdate() {
    // A rope that starts inactive still gets one full pass through firstAcive, so its plank is
    // placed. The flag is cleared after Simulate because Simulate tests it too.
    if (!built_ || (!active && !firstAcive)) return;
    DrawRopeLine();
    Simulate();
    PostLateUpdate();
    firstAcive = false;
    if (engine::GameObject* p = platform.get()) {
        const Vector2 at = ropeSegments[static_cast<size_t>(middleSegment)].posNow;
        p->transform().SetPosition({at.x, at.y, 0});
    }
    PositionPlatform();
}

void BeetleRopePlatforma::DrawRopeLine() {
    const size_t n = ropeSegments.size();
    if (drawWithLineRenderer && lineRenderer) {
        lineRenderer->startWidth = 0.1f;
        lineRenderer->endWidth = 0.1f;
        std::vector<Vector3> points;
        points.reserve(n);
        for (const RopeSegment& s : ropeSegments) points.emplace_back(s.posNow.x, s.posNow.y, 0);
        lineRenderer->SetPositions(std::move(points));
    }
    if (!drawSegmentSprites) return;
    const int m = middleSegment;
    for (size_t k = 0; k < segmentSprites.size() && k < n; ++k) {
        engine::GameObject* seg = segmentSprites[k].get();
        if (!seg) continue;
        const Vector2 p = ropeSegments[k].posNow;
        seg->transform().SetPosition({p.x, p.y, 0});
        if (!rotateSegSprites || n < 2) continue;
        const int i = static_cast<int>(k);
        const int last = static_cast<int>(n) - 1;
        auto at = [&](int j) { return ropeSegments[static_cast<size_t>(j)].posNow; };
        // Links turn towards the plank from either side of it.
        Vector2 d;
        // The pairs are chosen around the plank link: with 7 points and m = 2, point 2 uses 1 to 2
        // and point 3 uses 3 to 4. The last point has no next one and looks back.
        if (i == 0)
            d = at(1) - at(0);
        else if (i <= m)
            d = at(i) - at(i - 1);
        else if (i < last)
            d = at(i + 1) - at(i);
        else
            d = at(i) - at(i - 1);
        seg->transform().SetEulerAngles({0, 0, rope_geometry::UpAngle(d) + spriteRotOffset});
    }
}

void BeetleRopePlatforma::Simulate() {
    if (!active && !firstAcive) return;
    if (engine::Time::unscaledDeltaTime <= 0) return;
    PreSimulate();
    const float carry = Rope::TimeScaled();
    const Vector2 fall = gravity * engine::Time::deltaTime;
    rope_geometry::VerletStep(ropeSegments, carry, fall);
    // Correcting one link disturbs its neighbours, so the passes are repeated; more of them make a
    // stiffer rope and cost more time.
    for (int i = 0; i < simulatonAccuracy; ++i) ApplyConstraints();
    PostSimulate();
}

float BeetleRopePlatforma::LinkLength(int i) const {
    return i == middleSegment ? platformWidth : ropeSegLen;
}

void BeetleRopePlatforma::ApplyConstraints() {
    // The ends are pinned again in each pass, since the pass before may have pulled them off their
    // anchors.
    AttachToObjects();
    rope_geometry::DistancePass(
        ropeSegments, numSegments, [this](int i) { return LinkLength(i); },
        [this] { AddedConstraints(); });
}

void BeetleRopePlatforma::AttachToObjects() {
    if (ropeSegments.empty()) return;
    if (attachEndOneToMouse) {
        if (engine::Camera* cam = engine::Camera::main()) {
            const Vector2 m = engine::Input::mousePosition();
            ropeSegments.front().posNow = Vector2(cam->ScreenToWorldPoint({m.x, m.y, 0}));
        }
    }
    // Comes after the mouse, so an attached object wins when both are set.
    if (endOneAttach) ropeSegments.front().posNow = Vector2(endOneAttach->transform().position());
    if (endTwoAttach) {
        const int last = std::min(numSegments, static_cast<int>(ropeSegments.size())) - 1;
        if (last >= 0)
            ropeSegments[static_cast<size_t>(last)].posNow =
                Vector2(endTwoAttach->transform().position());
    }
}

void BeetleRopePlatforma::PositionPlatform() {
    const Vector2 a = ropeSegments[static_cast<size_t>(middleSegment)].posNow;
    const Vector2 b = ropeSegments[static_cast<size_t>(middleSegment + 1)].posNow;
    RotatingBlock* plank = centerPlatform.get();
    // The plank's centre goes to the middle of the link: points (0, 0) and (2, 0) put it at (1,
    // 0).
    if (plank) plank->MoveTo((a + b) * 0.5f);
    const float angle = Math::AngleBetweenVector2(a, b);
    if (engine::GameObject* p = platform.get()) p->transform().SetEulerAngles({0, 0, angle});
    if (plank) plank->RotateTo(angle);
}
