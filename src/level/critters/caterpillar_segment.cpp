/*
 * Moves a part after its target along the two axes and keeps its picture in step. Update works out
 * how far to go, lets Head adjust `horizontal`, spends the distance on one axis and then the
 * other, and passes the result to GetFacing, Animation and ZSort. That order matters: facing comes
 * from the new position, and the clip from the new facing. SetupSegement gives a body part its
 * target, and Update does nothing without one.
 */
#include "level/critters/caterpillar_segment.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Sign as the level data expects it: 0 counts as positive.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void CaterpillarSegement::PartStart() {
    anim = GetComponent<engine::Animator>();
    sr = GetComponent<engine::SpriteRenderer>();
    lastPos = Vector2(transform().position());
}

void CaterpillarSegement::Start() { PartStart(); }

void CaterpillarSegement::SetupSegement(int i, engine::GameObject* followed, bool withLegs,
                                        float catSpeed) {
    follow = followed;
    caterpillarSpeed = catSpeed;
    legs = withLegs;
    anim = GetComponent<engine::Animator>();
    sr = GetComponent<engine::SpriteRenderer>();
    engine::Animator* a = anim.get();
    if (legs && a && bodyHandsUp) a->Play(bodyHandsUp, caterpillarSpeed);
    // Shifts the phase by place in the row: with an offset of 0.2, part 3 starts at 0.6.
    animationTime = animationOffset * static_cast<float>(i);
    if (a) {
        a->SetTime(animationTime);
        a->speed = caterpillarSpeed;
    }
    sortOrder = -i;
    ZSort();
}

void CaterpillarSegement::Update() {
    engine::GameObject* target = follow.get();
    if (!target) return;
    const Vector3 start = transform().position();
    const Vector2 d = Vector2(target->transform().position()) - Vector2(start);
    distToTravel = std::fabs(d.x) + std::fabs(d.y) - followDist;
    Head();
    // The cap works on forward travel only; a negative distance passes through unchanged.
    if (limitBySpeed)
        distToTravel = std::min(distToTravel, caterpillarSpeed * engine::Time::deltaTime);

    // Closer than the gap, distToTravel is negative and the first step goes backwards.
    Vector2 move;
    // Starting horizontally with d = (0.4, 0.5) and a gap of 0.3, 0.6 is to be spent: 0.4 on x,
    // then 0.2 on y. `horizontal` ends up false, so the next frame carries on along y.
    auto stepX = [&] {
        const float step = std::min(distToTravel, std::fabs(d.x));
        move.x += Sign(d.x) * step;
        distToTravel -= step;
        if (distToTravel > 0) horizontal = false;
    };
    auto stepY = [&] {
        const float step = std::min(distToTravel, std::fabs(d.y));
        move.y += Sign(d.y) * step;
        distToTravel -= step;
        if (distToTravel > 0) horizontal = true;
    };
    if (horizontal) {
        stepX();
        stepY();
    } else {
        stepY();
        stepX();
    }
    transform().SetPosition(start + Vector3(move.x, move.y, 0));

    GetFacing();
    Animation(move.magnitude());
    ZSort();
}

void CaterpillarSegement::GetFacing() {
    const Vector2 pos(transform().position());
    const Vector2 m = pos - lastPos;
    if (m.x == 0 && m.y == 0) return;
    facing = std::fabs(m.x) > std::fabs(m.y) ? Vector2(Sign(m.x), 0) : Vector2(0, Sign(m.y));
    lastPos = pos;
}

void CaterpillarSegement::Animation(float moved) {
    engine::Animator* a = anim.get();
    const bool didMove = moved > 0;
    // Both modes maintain `stopped`, which the head needs before it eats; only the second also
    // pauses and resumes the animator.
    if (!stopAnimatingWhenStill) {
        stopped = !didMove;
        if (didMove) animationTime += engine::Time::deltaTime;
    } else if (didMove) {
        if (stopped) {
            stopped = false;
            if (a) a->Resume();
        }
        animationTime += engine::Time::deltaTime;
    } else if (!stopped) {
        stopped = true;
        if (a) a->Pause();
    }

    // A clip is started here only on a turn. SetTime then puts the new clip at the part's own
    // phase.
    if ((facing - lastFacing).sqrMagnitude() < 1e-10f) return;
    if (debug) {
        std::ostringstream line;
        line << "NEW FACING: " << facing;
        engine::Log::Info(line.str());
    }
    engine::SpriteRenderer* s = sr.get();
    if (facing.x != 0) {
        Play(legs ? bodyHandsSide : bodySide);
        if (s) s->flipX = facing.x > 0;
    } else {
        if (s) s->flipX = false;
        if (facing.y > 0)
            Play(legs ? bodyHandsUp : bodyUp);
        else
            Play(legs ? bodyHandsDown : bodyDown);
    }
    if (a) a->SetTime(animationTime);
    lastFacing = facing;
}

void CaterpillarSegement::Play(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip, caterpillarSpeed);
}

void CaterpillarSegement::ZSort() {
    engine::SpriteRenderer* s = sr.get();
    if (!s) return;
    float screenY = 0;
    if (engine::Camera* cam = engine::Camera::main())
        screenY = cam->WorldToScreenPoint(transform().position()).y;
    // A larger screenY gives a lower order, with place in the row as a small correction: sortOrder
    // -2 at screenY 300.7 gives -302.
    s->sortingOrder = sortOrder - static_cast<int>(screenY);
}
