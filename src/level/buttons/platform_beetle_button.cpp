/*
 * Moves a rest point between the stations and lets the bob and the plank follow it. Release picks
 * the next station and starts the cooldown; Update then eases the rest point towards
 * `positions[pos]`, moves the plank and plays the clips. The stations are in the space of the
 * beetle's parent, while the plank's offset is in world space. Update indexes the list without a
 * check and relies on Start and NextStation to keep `pos` inside it.
 */
#include "level/buttons/platform_beetle_button.h"

#include "core/manager/game_manager.h"
#include "core/movers/sin_y.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "level/planks/rotating_block.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

// With 3 stations, pos 2 and dir 1 step to 3, which turns dir to -1 and pos to 1; pos 0 with dir
// -1 steps to -1 and becomes 1. The clamp covers a `pos` that came in outside the list: 5 goes to
// 6, then 4, then 2.
void PlatformBeetleButton::NextStation(int count, int& pos, int& dir) {
    if (count <= 1) {
        pos = 0;
        return;
    }
    pos += dir;
    if (pos >= count) {
        dir = -1;
        pos -= 2;
    } else if (pos < 0) {
        dir = 1;
        pos += 2;
    }
    pos = engine::mathf::Clamp(pos, 0, count - 1);
}

void PlatformBeetleButton::Start() {
    ControllerButton::Start();
    sinY = GetComponent<SinY>();
    if (GameManager* g = GameManager::Instance.get(); g && g->player) player = g->player.get();
    const Vector2 local = transform().localPosition();
    // The stations arrive as offsets from where the beetle starts. Adding its local position once
    // makes them fixed points, which don't shift as the beetle flies.
    for (Vector2& p : positions) p = p + local;
    if (positions.empty() || pos < 0 || pos >= static_cast<int>(positions.size())) {
        // Refused at load; a beetle built in code without stations stays where it is.
        engine::Log::Error(gameObject().name + ": a beetle needs its station " +
                           std::to_string(pos) + " among its " +
                           std::to_string(positions.size()) + " stations");
        positions.assign(1, local);
        pos = 0;
    }
    if (SinY* s = sinY.get()) s->setInitialPos({positions[pos].x, positions[pos].y, 0});
    if (RotatingBlock* plank = rotatingPlatform.get()) {
        // A plank that hangs from the beetle in its template flies free of it, so that it moves
        // by itself and carries its riders.
        engine::Transform& pt = plank->transform();
        for (engine::Transform* up = pt.parent(); up; up = up->parent()) {
            if (up != &transform()) continue;
            pt.SetParent(transform().parent(), true);
            break;
        }
        plankOffset_ = Vector2(plank->transform().position()) - Vector2(transform().position());
        hasPlank_ = true;
    }
}

// With a SinY the rest point is its `initial` and not the transform, whose height includes the bob
// and would feed it into the easing.
Vector2 PlatformBeetleButton::RestPoint() const {
    if (SinY* s = sinY.get()) return s->initial;
    return transform().localPosition();
}

void PlatformBeetleButton::SetRestPoint(Vector2 p) {
    if (SinY* s = sinY.get()) {
        // The bob sets the height from its rest point; the beetle's x follows it here.
        s->initial = {p.x, p.y, s->initial.z};
        const Vector3 l = transform().localPosition();
        transform().SetLocalPosition({p.x, l.y, l.z});
        return;
    }
    const Vector3 l = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, l.z});
}

void PlatformBeetleButton::PlayClip(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip);
}

void PlatformBeetleButton::Update() {
    ControllerButton::Update();
    const float dt = engine::Time::deltaTime;
    cooldownTimer -= dt;
    const Vector2 goal = positions[static_cast<size_t>(pos)];
    SetRestPoint(engine::mathf::SmoothDamp(RestPoint(), goal, smoothing, smoothTime,
                                           engine::mathf::Infinity, dt));
    if (cooldownTimer < 0)
        if (engine::Animator* a = anim.get();
            a && fly && (a->currentClip() != fly || !a->IsPlaying()))
            a->Play(fly);
    RotatingBlock* plank = rotatingPlatform.get();
    if (plank && hasPlank_) plank->MoveTo(Vector2(transform().position()) + plankOffset_);
    // With a cooldown of 0.5 he balances for the first 0.4 seconds after the click.
    if (cooldownTimer > 0.1f && plank && plank->playerOn)
        if (Player* hero = player.get()) hero->Balance();
}

void PlatformBeetleButton::Press() {
    if (cooldownTimer > 0) return;
    ControllerButton::Press();
}

void PlatformBeetleButton::Release() {
    if (cooldownTimer > 0) return;
    ControllerButton::Release();
    cooldownTimer = cooldown;
    NextStation(static_cast<int>(positions.size()), pos, dir);
    PlayClip(struggle);
}
