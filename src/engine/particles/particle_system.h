#pragma once
// A CPU particle emitter drawn through the normal sorting: particles are born at a rate and in
// bursts, from a circle or a box, live for their lifetime under gravity and the velocity and
// colour over lifetime settings, and may step through frames of a texture sheet. Simulation
// runs in the animation phase, by scaled or (useUnscaledTime) real time, in the system's local
// space or (simulateInWorldSpace) in the world. With useAutoRandomSeed off, randomSeed makes
// every play the same.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/object/scratch.h"
#include "engine/particles/particle_modules.h"
#include "engine/render/render_component.h"

namespace engine {

class Texture;

class ParticleSystem : public RenderComponent {
  public:
    struct Particle {
        Vector2 position;  // local or world, as the system simulates
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;                  // start colour
        float random[3] = {0, 0, 0};  // per-particle picks for curves and rows
    };

    ParticleSystem();
    // A copy starts with no particles and not playing; it plays on enable like the original did.
    ParticleSystem(const ParticleSystem& other) = default;
    ~ParticleSystem() override;

    // Main settings
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxGradient startColor;
    float gravityModifier = 0;  // times 9.81 units/s² downwards
    bool simulateInWorldSpace = false;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;
    std::shared_ptr<Texture> texture;  // else the material's "_MainTex", else white

    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;

    void Play();
    // Stops emitting; the living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { run_->particles.clear(); }
    void Emit(int count);
    // Runs the simulation on by `dt` seconds now (tests, warm-up).
    void Simulate(float dt);

    bool IsPlaying() const { return run_->playing && !run_->paused; }
    bool IsPaused() const { return run_->paused; }
    bool IsEmitting() const { return run_->playing && !run_->paused && !run_->emissionEnded; }
    // Playing or still showing particles.
    bool IsAlive() const { return run_->playing || !run_->particles.empty(); }
    int particleCount() const { return static_cast<int>(run_->particles.size()); }
    const std::vector<Particle>& particles() const { return run_->particles; }
    float time() const { return run_->time; }

    Bounds bounds() const override;
    void CollectDraws(DrawList& list, const DrawContext& context) override;

    void OnEnable() override;
    void OnDisable() override;

    // Texture coordinates of a particle's sheet frame (the whole texture without the module).
    Rect FrameUv(const Particle& p) const;

  private:
    void Seed();
    void EmitOne();
    void EmitOver(float from, float to, float dt);
    void Step(float dt);

    // What playing has made so far; a copy starts with none of it.
    struct Run {
        std::vector<Particle> particles;
        RandomGenerator rng;
        bool seeded = false;
        bool playing = false;
        bool paused = false;
        bool emissionEnded = false;
        float time = 0;
        float emitCarry = 0;
        bool atStart = false;
        bool registered = false;
    };
    Scratch<Run> run_;
};

}  // namespace engine
