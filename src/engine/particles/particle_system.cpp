/*
 * Emits, moves and draws the particles of one system. Enabling registers it with the manager and
 * may start play; Step then ages and moves the living particles, removes the expired ones and
 * emits for the time that passed. Particle positions are kept in world space or in the system's
 * local space depending on simulateInWorldSpace, so emission, gravity, bounds and drawing each
 * convert where needed. The playback state and the random generator live in run_, and seeding
 * waits until the first emission.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system_manager.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// A long frame on a short looping system wraps at most this often.
constexpr int kMaxCyclesPerStep = 8;

// Turns anticlockwise: {1, 0} by 90 degrees becomes {0, 1}.
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    // Covers a system destroyed while still registered; after OnDisable the flag is false and
    // nothing is left to remove.
    if (run_->registered)
        if (ParticleSystemManager* m = ParticleSystemManager::Find()) m->Remove(this);
}

void ParticleSystem::OnEnable() {
    RenderComponent::OnEnable();
    ParticleSystemManager::Get().Add(this);
    run_->registered = true;
    // Disabling does not stop play, so a system that was still playing carries on from where it
    // was instead of restarting.
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    RenderComponent::OnDisable();
    if (ParticleSystemManager* m = ParticleSystemManager::Find()) m->Remove(this);
    run_->registered = false;
}

void ParticleSystem::Seed() {
    run_->rng.Seed(useAutoRandomSeed ? Random::gen().NextU32() : randomSeed);
    run_->seeded = true;
}

void ParticleSystem::Play() {
    // Resuming keeps the time, the particles and the emission carry; only a fresh start resets
    // them.
    if (run_->paused) {
        run_->paused = false;
        return;
    }
    if (run_->playing) return;
    run_->playing = true;
    run_->emissionEnded = false;
    run_->time = 0;
    run_->emitCarry = 0;
    run_->atStart = true;
    // Seeded at the first particle, so settings made right after an automatic play count.
    run_->seeded = false;
}

void ParticleSystem::Stop(bool clear) {
    run_->playing = false;
    run_->paused = false;
    // Without clear, particles already out keep moving and ageing, because Step does that whether
    // or not the system is playing.
    run_->emissionEnded = true;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (IsAlive()) run_->paused = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // The limit holds for rate, bursts and manual Emit alike; what exceeds it is dropped, not
    // postponed.
    if (particleCount() >= maxParticles) return;
    if (!run_->seeded) Seed();
    const float cycleT = duration > 0 ? run_->time / duration : 0.0f;
    Particle p;
    Vector2 pos, dir{0, 1};
    if (shape.enabled) {
        if (shape.shapeType == ParticleShapeType::Circle) {
            float angle = run_->rng.Range(0.0f, shape.arc) * mathf::Deg2Rad;
            float inner = 1 - mathf::Clamp01(shape.radiusThickness);
            // The square root spreads particles evenly over the area instead of crowding the
            // centre. With radius 2, thickness 0.5 and a roll of 0.5, inner is 0.5, the blend of
            // 0.25 and 1 is 0.625, and r is about 1.58. Thickness 0 always gives the full radius.
            float r = shape.radius *
                      std::sqrt(mathf::LerpUnclamped(inner * inner, 1.0f, run_->rng.value()));
            dir = {std::cos(angle), std::sin(angle)};
            pos = dir * r;
        } else {
            // A unit box around the origin, sized by shape.scale below; the direction stays up.
            pos = {run_->rng.value() - 0.5f, run_->rng.value() - 0.5f};
        }
        pos = Vector2::Scale(pos, shape.scale);
        pos = Rotate(pos, shape.rotation) + Vector2(shape.position);
        dir = Rotate(dir, shape.rotation);
        if (shape.randomizeDirection > 0) {
            Vector2 random = run_->rng.onUnitCircle();
            Vector2 mixed =
                Vector2::LerpUnclamped(dir, random, mathf::Clamp01(shape.randomizeDirection));
            // A random direction nearly opposite to dir can cancel it out, leaving nothing to
            // normalize.
            dir = mixed.sqrMagnitude() > 1e-8f ? mixed.normalized() : random;
        }
    }
    const float speed = startSpeed.Evaluate(cycleT, run_->rng.value());
    p.velocity = dir * speed;
    p.position = pos;
    // Converted once at birth, so the particle does not follow later movement of the system. Local
    // particles are converted when drawn instead.
    if (simulateInWorldSpace) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.lifetime = startLifetime.Evaluate(cycleT, run_->rng.value());
    p.size = startSize.Evaluate(cycleT, run_->rng.value());
    p.color = startColor.Evaluate(run_->rng.value());
    // Fixed for the particle's life, so its curves and its random row do not change choice from
    // frame to frame.
    for (float& r : p.random) r = run_->rng.value();
    if (p.lifetime > 0) run_->particles.push_back(p);
}

// Emission for the part [from, to] of the current cycle.
void ParticleSystem::EmitOver(float from, float to, float dt) {
    if (!emission.enabled) return;
    // Steps cover the time after from up to and including to, so a burst at 0.5 fires in the step
    // 0.4 to 0.5 and not again in 0.5 to 0.6. Only the first step of a cycle includes its start,
    // or a burst at 0 would be missed.
    const bool includeFrom = run_->atStart;
    run_->atStart = false;
    const float cycleT = duration > 0 ? from / duration : 0.0f;
    if (!run_->seeded) Seed();
    run_->emitCarry +=
        std::max(0.0f, emission.rateOverTime.Evaluate(cycleT, run_->rng.value())) * dt;
    const int n = static_cast<int>(std::floor(run_->emitCarry));
    // Keeps the fraction for later steps: at rate 10 and dt 0.016 each step adds 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    run_->emitCarry -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) EmitOne();
    for (const Burst& b : emission.bursts)
        for (int c = 0; c < std::max(b.cycles, 1); ++c) {
            // Time 1, cycles 3 and interval 0.5 give bursts at 1, 1.5 and 2.
            const float t = b.time + static_cast<float>(c) * b.interval;
            if ((includeFrom ? t >= from : t > from) && t <= to) {
                const float count = b.count.Evaluate(cycleT, run_->rng.value());
                for (int i = 0; i < static_cast<int>(std::lround(count)); ++i) EmitOne();
            }
        }
}

void ParticleSystem::Simulate(float dt) {
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    if (run_->paused || dt <= 0) return;

    // Living particles move first; this frame's newborns start at age 0.
    const Vector2 down = simulateInWorldSpace
                             ? Vector2{0, -1}
                             : Vector2(transform().InverseTransformDirection({0, -1, 0}));
    // Local particles need world down turned into the system's axes, or gravity would tilt with
    // the system.
    const Vector2 gravity = down * (kGravity * gravityModifier);
    for (Particle& p : run_->particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Added to the position only, never to p.velocity, so the curve sets a speed and does not
        // build up. It is converted when its axes differ from those the particles are kept in.
        Vector2 extra;
        if (velocityOverLifetime.enabled) {
            float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
            extra = {velocityOverLifetime.x.Evaluate(t, p.random[0]),
                     velocityOverLifetime.y.Evaluate(t, p.random[1])};
            if (velocityOverLifetime.worldSpace && !simulateInWorldSpace)
                extra = transform().InverseTransformDirection(extra);
            else if (!velocityOverLifetime.worldSpace && simulateInWorldSpace)
                extra = transform().TransformDirection(extra);
        }
        p.position += (p.velocity + extra) * dt;
    }
    // Done before emission, so expired particles make room under maxParticles for new ones.
    std::erase_if(run_->particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (run_->playing && !run_->emissionEnded) {
        float from = run_->time, left = dt;
        // Splits the step at cycle ends: with duration 1, time 0.9 and dt 0.3, it emits for 0.9 to
        // 1 and then 0 to 0.2, ending at time 0.2. Time left over after the last permitted wrap is
        // dropped.
        for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
            const float to = from + left;
            // Without a positive duration there is no cycle end, and time just runs on.
            if (to < duration || duration <= 0) {
                EmitOver(from, to, left);
                run_->time = to;
                break;
            }
            EmitOver(from, duration, duration - from);
            left = to - duration;
            if (!looping) {
                run_->time = duration;
                run_->emissionEnded = true;
                break;
            }
            from = 0;
            run_->time = 0;
            run_->atStart = true;
        }
    }
    // A system that does not loop counts as playing until its last particle is gone.
    if (run_->playing && run_->emissionEnded && run_->particles.empty()) run_->playing = false;
}

Rect ParticleSystem::FrameUv(const Particle& p) const {
    const TextureSheetAnimationModule& m = textureSheetAnimation;
    if (!m.enabled) return {0, 0, 1, 1};
    const int tx = std::max(m.tilesX, 1), ty = std::max(m.tilesY, 1);
    const int frames = m.singleRow ? tx : tx * ty;
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 0.0f;
    const float f = mathf::Clamp01(m.frameOverTime.Evaluate(t, p.random[1]));
    int index =
        static_cast<int>(std::floor(f * static_cast<float>(std::max(m.cycles, 1) * frames)));
    // Wraps repeated cycles, and also f = 1, which would otherwise land one past the last frame.
    // With 4 x 2 tiles, one cycle and f = 0.7, the index is 5, so row 1 and column 1.
    index = ((index % frames) + frames) % frames;
    int row = 0, col = index;
    if (m.singleRow) {
        // The min keeps a random value of exactly 1 inside the last row.
        row = m.randomRow ? std::min(static_cast<int>(p.random[2] * static_cast<float>(ty)), ty - 1)
                          : std::clamp(m.rowIndex, 0, ty - 1);
    } else {
        row = index / tx;
        col = index % tx;
    }
    const float w = 1.0f / static_cast<float>(tx), h = 1.0f / static_cast<float>(ty);
    // Rows count from the top but v runs from the bottom: row 1 of 2 starts at v = 0.
    return {static_cast<float>(col) * w, 1.0f - static_cast<float>(row + 1) * h, w, h};
}

Bounds ParticleSystem::bounds() const {
    if (run_->particles.empty()) return {transform().position(), {}};
    Vector2 mn = run_->particles[0].position, mx = mn;
    float size = 0;
    for (const Particle& p : run_->particles) {
        mn = {std::min(mn.x, p.position.x), std::min(mn.y, p.position.y)};
        mx = {std::max(mx.x, p.position.x), std::max(mx.y, p.position.y)};
        // The largest size pads the whole box by half, which may be more than needed but covers
        // every quad. A negative size still counts by its magnitude.
        size = std::max(size, std::fabs(p.size));
    }
    mn -= Vector2{size, size} * 0.5f;
    mx += Vector2{size, size} * 0.5f;
    if (simulateInWorldSpace) return Bounds::FromMinMax(mn, mx);
    const Matrix4x4& m = transform().localToWorldMatrix();
    // All four corners are transformed, because under rotation two opposite ones would not enclose
    // the box.
    Bounds b{m.MultiplyPoint(Vector3(mn)), {}};
    b.Encapsulate(m.MultiplyPoint(Vector3(mx)));
    b.Encapsulate(m.MultiplyPoint(Vector3{mn.x, mx.y, 0}));
    b.Encapsulate(m.MultiplyPoint(Vector3{mx.x, mn.y, 0}));
    return b;
}

void ParticleSystem::CollectDraws(DrawList& list, const DrawContext& context) {
    if (run_->particles.empty() || !context.Visible(bounds())) return;
    const Material* mat = drawMaterial();
    std::shared_ptr<Texture> tex = texture ? texture : mat->GetTexture("_MainTex");
    DrawItem& item = list.BeginItem(sortKey(), tex.get(), mat);
    item.color = startColor.colorMax;
    Stamp(item);
    // Null means the positions are already in world space. Otherwise each corner goes through the
    // matrix, so quads also turn and scale with the system.
    const Matrix4x4* m = simulateInWorldSpace ? nullptr : &transform().localToWorldMatrix();
    for (const Particle& p : run_->particles) {
        const float h = p.size * 0.5f;
        Vector2 c[4] = {p.position + Vector2{-h, -h}, p.position + Vector2{h, -h},
                        p.position + Vector2{h, h}, p.position + Vector2{-h, h}};
        if (m)
            for (Vector2& v : c) v = m->MultiplyPoint(Vector3(v));
        // Starts from the birth colour every frame, so the gradient's tint does not accumulate.
        Color color = p.color;
        if (colorOverLifetime.enabled)
            color = color *
                    colorOverLifetime.color.Evaluate(p.lifetime > 0 ? p.age / p.lifetime : 1.0f);
        list.AppendQuad(item, c, FrameUv(p), PackColor(color));
    }
}

}  // namespace engine
