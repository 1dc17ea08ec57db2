/*
 * Drifts fruit, ramps and obstacles leftward and turns their contact with the rider into points,
 * launches or wipeouts. Start caches the rider, the renderer and both managers; Update then moves
 * the object before testing it against the rider, and LateUpdate sets the draw order once that
 * movement is done. Speed follows the round through SurfGameManager::speedMultiplier, and fruit
 * and ramps score through AddPoints. ScorePoint stands apart: it stays still until MakeScore has
 * filled its number, then rises and destroys itself.
 */
#include "minigames/surf/surf_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/scores/score_effects.h"
#include "minigames/surf/surf_fuzzle.h"
#include "minigames/surf/surf_game_manager.h"
#include "text/hud/number.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void PlaySound(GameManager* gm, const std::shared_ptr<engine::AudioClip>& clip, float volume,
               float pitch = 1) {
    if (gm && gm->am && clip) gm->am->Play(clip, volume, 0, 0, pitch, false, -1, false);
}

Vector2 Pos2(const engine::Component& c) {
    const Vector3 p = c.transform().position();
    return {p.x, p.y};
}

bool Paused(const GameManager* gm) { return gm && gm->pause; }

// The rider may take it: not in a jump, or falling back within reach of the water.
bool CanTake(const SurfFuzzle& f) { return !f.jumping || f.canInterract; }

// A template because the three wave classes have these fields under the same names but share no
// base that declares them.
template <class T>
void Fetch(T& o) {
    o.fuzzle = SurfFuzzle::Instance;
    o.sr = o.template GetComponent<engine::SpriteRenderer>();
    o.gm = GameManager::Instance;
    o.sgm = SurfGameManager::Instance;
}

}  // namespace

void SurfDrift::Move(engine::Component& c, float speed, float waveGravity) {
    const SurfGameManager* m = SurfGameManager::Instance.get();
    // Without a manager the factor is 1. At multiplier 2.5 and a frame of 0.02 s, k is 0.05, so
    // speed 3 moves the object 0.15 left and waveGravity 0.5 lifts it 0.025.
    const float k = (m ? m->speedMultiplier : 1) * engine::Time::deltaTime;
    Vector3 p = c.transform().position();
    c.transform().SetPosition({p.x - speed * k, p.y + waveGravity * k, p.z});
}

void SurfDrift::ZSort(engine::Component& c, engine::SpriteRenderer* sr, float below) {
    engine::Camera* cam = engine::Camera::main();
    if (!sr || !cam) return;
    Vector3 p = c.transform().position();
    // Only the sorting point is lowered; the transform keeps its place.
    p.y -= below;
    // A greater screen height gives a lower order: 120.7 becomes -120, which is drawn behind -80.
    sr->sortingOrder = -static_cast<int>(cam->WorldToScreenPoint(p).y);
}

// ---------------------------------------------------------------- fruit

void SuftPickup::Start() { Fetch(*this); }

void SuftPickup::Update() {
    if (Paused(gm.get())) return;
    SurfDrift::Move(*this, speed, waveGravity);
    SurfFuzzle* f = fuzzle.get();
    if (f && f->DetectHit(Pos2(*this), 0) && CanTake(*f)) {
        Pickup();
        // Leaves before the edge test, so a fruit just taken is not destroyed a second time.
        return;
    }
    if (transform().position().x < vanishX) engine::Destroy(&gameObject());
}

void SuftPickup::LateUpdate() { ZSort(); }
void SuftPickup::ZSort() { SurfDrift::ZSort(*this, sr.get(), 0); }

void SuftPickup::Pickup() {
    PlaySound(gm.get(), pickupSound, 2, 0.9f);
    SurfFuzzle* f = fuzzle.get();
    if (SurfGameManager* m = sgm.get()) m->AddPoints(true, points);
    if (f) f->ItemJumpAnimation();
    // The particle appears at the rider, not at the fruit, so it needs both to exist.
    if (engine::GameObject* p = pickupParticke.get(); p && f)
        engine::Instantiate(*p, f->transform().position() + Vector3{0, 0.2f, 0});
    engine::Destroy(&gameObject());
}

// ---------------------------------------------------------------- ramps

void SuftRamp::Start() {
    Fetch(*this);
    Vector3 p = transform().position();
    // Shifts the ramp once, before its first move; both rectangles are later placed from this
    // shifted position.
    transform().SetPosition({p.x - collisionOffset.x, p.y - collisionOffset.y, p.z});
}

void SuftRamp::Update() {
    if (Paused(gm.get())) return;
    SurfDrift::Move(*this, speed, waveGravity);
    const Vector2 p = Pos2(*this);
    auto centre = [](engine::Rect& r, Vector2 c) {
        // A Rect is kept by its corner, so a width of 2 centred on x = 1 starts at x = 0.
        r.x = c.x - r.width / 2;
        r.y = c.y - r.height / 2;
    };
    centre(rampBounds, {p.x + rampBoundsOffset.x, p.y + rampBoundsOffset.y});
    centre(bounceOffRampBounds,
           {p.x + bounceOffRampBoundsOffset.x, p.y + bounceOffRampBoundsOffset.y});
    if (SurfFuzzle* f = fuzzle.get()) {
        const Vector2 at = Pos2(*f);
        // A rider on the water launches only from rampBounds, while one falling back with
        // canInterract set may also launch from the larger test below.
        if (rampBounds.Contains(at) && CanTake(*f)) {
            Ramp();
        } else if (f->jumping && f->canInterract && bounceOffRampBounds.Contains(at)) {
            // Landing on a ramp launches again.
            Ramp();
        }
        // Runs down in frames without contact too. Contact sets it back to 0.1, so a steady scrape
        // sounds once and needs about 0.1 s apart before it sounds again.
        bounceSoundCooldown -= engine::Time::deltaTime;
        if (!f->jumping && bounceOffRampBounds.Contains(at)) {
            // Scraping along its body pushes the rider off it.
            f->AddSpeed(at.y >= bounceOffRampBounds.center().y ? 1.f : -1.25f);
            if (bounceSoundCooldown <= 0) PlaySound(gm.get(), bounceOffSound, 1);
            bounceSoundCooldown = 0.1f;
        }
    }
    if (transform().position().x < vanishX) engine::Destroy(&gameObject());
}

void SuftRamp::LateUpdate() { ZSort(); }
void SuftRamp::ZSort() { SurfDrift::ZSort(*this, sr.get(), 0.1f); }

void SuftRamp::Ramp() {
    PlaySound(gm.get(), rampSound, 1);
    // The ramp is not destroyed by a launch; it drifts on until vanishX.
    if (SurfFuzzle* f = fuzzle.get()) f->HitJump();
    const Vector3 at = transform().position();
    if (SurfGameManager* m = sgm.get()) m->AddPoints(false, points, &at);
}

// ---------------------------------------------------------------- obstacles

void SurfEnemy::Start() { Fetch(*this); }

void SurfEnemy::Update() {
    if (Paused(gm.get())) return;
    SurfDrift::Move(*this, speed, waveGravity);
    // There is no CanTake test here, unlike for fruit and ramps: a jump is no excuse unless
    // DetectHit says so.
    if (SurfFuzzle* f = fuzzle.get(); f && f->DetectHit(Pos2(*this), 0)) Collision();
    if (transform().position().x < vanishX) engine::Destroy(&gameObject());
}

void SurfEnemy::LateUpdate() { ZSort(); }
void SurfEnemy::ZSort() { SurfDrift::ZSort(*this, sr.get(), 0); }

void SurfEnemy::Collision() {
    SurfFuzzle* f = fuzzle.get();
    // Update calls this again in each frame of overlap, so these states keep one crash from
    // causing repeated wipeouts.
    if (!f || f->IsInvincible() || f->IsWhipingOut()) return;
    PlaySound(gm.get(), collisionSound, 1);
    f->Wipeout(true, &gameObject());
}

// ---------------------------------------------------------------- points text

void ScorePoint::MakeScore(int points) {
    Number* n = score.get();
    if (!n) return;
    n->number = points;
    n->maxNumber = points;
    n->Enable();
    scoreCreated = true;
    const float chars = static_cast<float>(std::to_string(points).size());
    Vector3 lp = n->transform().localPosition();
    // Centres the text by moving it left half its width: with numPixSize 32, 1000 has four
    // characters and gives x = -2. A minus sign counts as a character.
    lp.x = -(n->numPixSize / 32) * chars * 0.5f;
    n->transform().SetLocalPosition(lp);
    for (const auto& digit : n->GetDigits()) {
        engine::GameObject* d = digit.get();
        if (!d) continue;
        auto* rainbow = d->GetComponent<ColorRainbow>();
        if (!rainbow) rainbow = d->AddComponent<ColorRainbow>();
        rainbow->Speed = colorRotateSpeed;
    }
}

void ScorePoint::Update() {
    if (!scoreCreated) return;
    // The clamp makes the final timer exactly totalTime, which the equality test below relies on.
    // With the default curve, the speed halfway through is 7 * 0.5 = 3.5.
    timer = std::min(timer + engine::Time::deltaTime, totalTime);
    Vector3 p = transform().position();
    p.y += initialVelocity * engine::Time::deltaTime * moveCurve.Evaluate(timer / totalTime);
    transform().SetPosition(p);
    if (timer == totalTime) engine::Destroy(&gameObject());
}
