/*
 * Runs particle systems frame by frame in a runtime and checks their emission, lifetime, time
 * source, playback control, shapes, drawing, scene settings and copying. The fixture sets up a
 * camera, and Make returns a system with a fixed seed and simple timing, which each test then
 * alters before running frames. Expected counts follow from 60 frames per second, 10 particles per
 * second and a life of 0.5 s. Tests of shape and motion turn the steady rate off and call Emit, so
 * that they know exactly which particles exist.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_types.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class Particles : public ::testing::Test {
  protected:
    // The rt member is built before this body runs, so the type registration and the camera find a
    // live runtime.
    Particles() {
        RegisterParticleTypes();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
    }

    // Seeded, one particle per 0.1 s, each living 0.5 s.
    ParticleSystem* Make(const char* name = "dust") {
        GameObject* go = GameObject::Create(name);
        auto* ps = go->AddComponent<ParticleSystem>();
        // With the automatic seed left on, the fixed seed below could not be relied on to repeat a
        // run.
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 42;
        ps->duration = 1;
        ps->looping = false;
        ps->startLifetime = 0.5f;
        ps->startSpeed = 1;
        ps->emission.rateOverTime = 10;
        return ps;
    }

    Runtime rt;
};

TEST_F(Particles, CountsOverTimeWithASeed) {
    ParticleSystem* ps = Make();
    ps->emission.bursts.push_back({0.5f, 20, 1, 0.01f});
    // Frame by frame: rate 10/s gives 1 per 6 frames; the burst adds 20 at 0.5 s; each lives
    // 0.5 s; after the 1 s duration nothing new comes and the last die by 1.5 s.
    struct Row {
        int frame;
        int count;
    };
    // At frame 30 the fifth steady particle and the burst make 5 + 20 = 25. At 36 a new one
    // replaces the one born at 0.1 s. By 60 the whole burst has died, leaving those born from 0.6
    // to 1.0 s, which is 5; at 66 the oldest of these goes as well.
    const Row rows[] = {{6, 1}, {12, 2}, {29, 4}, {30, 25}, {36, 25}, {60, 5}, {66, 4}, {90, 0}};
    int frame = 0;
    for (const Row& r : rows) {
        // Rows hold absolute frame numbers while Run takes a number of frames to advance, so only
        // the difference is run.
        rt.Run(r.frame - frame);
        frame = r.frame;
        EXPECT_EQ(ps->particleCount(), r.count) << "frame " << r.frame;
    }
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Particles, SameSeedSameParticles) {
    ParticleSystem* a = Make("a");
    ParticleSystem* b = Make("b");
    for (auto* ps : {a, b}) {
        // Ranges make speed and size depend on random draws; with constants the two systems would
        // match whatever their seeds.
        ps->startSpeed = MinMaxCurve::Between(1, 3);
        ps->startSize = MinMaxCurve::Between(0.1f, 0.4f);
    }
    rt.Run(20);
    // The loop uses one index for both lists, so unequal counts must end the test here. The next
    // check keeps the loop from passing with nothing to compare.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    ASSERT_GT(a->particleCount(), 0);
    for (int i = 0; i < a->particleCount(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
    }
    b->randomSeed = 7;
    // Stop(true) also removes the living particles, so b's first particle after the restart is one
    // made under the new seed.
    b->Stop(true);
    b->Play();
    rt.Run(20);
    EXPECT_NE(a->particles()[0].size, b->particles()[0].size);
}

TEST_F(Particles, ScaledAndUnscaledTime) {
    ParticleSystem* scaled = Make("scaled");
    ParticleSystem* unscaled = Make("unscaled");
    unscaled->useUnscaledTime = true;
    // With time scaled to 0, only the system on unscaled time advances: 30 frames are 0.5 s, which
    // gives 5 particles, none yet old enough to die.
    Time::timeScale = 0;
    rt.Run(30);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 5);
    EXPECT_FLOAT_EQ(scaled->time(), 0);
}

TEST_F(Particles, StopPauseClearAndEmit) {
    ParticleSystem* ps = Make();
    // Looping keeps the 1 s duration from ending emission partway through the steps below.
    ps->looping = true;
    rt.Run(24);
    ASSERT_EQ(ps->particleCount(), 4);

    ps->Pause();
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_FALSE(ps->IsPlaying());
    Vector2 held = ps->particles()[0].position;
    // Thirty frames are a whole lifetime, so an unchanged count and position show that ageing,
    // emission and movement are all held.
    rt.Run(30);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->particles()[0].position, held);
    ps->Play();  // resumes
    EXPECT_TRUE(ps->IsPlaying());

    ps->Stop();  // stops emitting; the living play out
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // One frame more than the 0.5 s lifetime, so even a particle born just before Stop has died.
    rt.Run(31);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Emit(3);  // works while stopped
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Play();
    rt.Step();
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(5000);
    // A request above the limit is cut down to maxParticles rather than refused.
    EXPECT_EQ(ps->particleCount(), ps->maxParticles);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, ShapesGravityAndVelocityOverLifetime) {
    ParticleSystem* box = Make("box");
    // No steady emission, so the list holds just what Emit adds; the other two systems here do the
    // same.
    box->emission.rateOverTime = 0;
    box->shape.shapeType = ParticleShapeType::Box;
    box->shape.scale = {4, 2, 1};
    box->startSpeed = 0;
    box->Emit(200);
    for (const auto& p : box->particles()) {
        // The scale is the full size of the box about its centre, so 4 by 2 gives limits of 2 and
        // 1.
        EXPECT_LE(std::abs(p.position.x), 2.0f);
        EXPECT_LE(std::abs(p.position.y), 1.0f);
    }

    ParticleSystem* ring = Make("ring");
    ring->emission.rateOverTime = 0;
    ring->shape.radius = 2;
    ring->shape.radiusThickness = 0;  // the edge only
    ring->Emit(50);
    for (const auto& p : ring->particles()) {
        EXPECT_NEAR(p.position.magnitude(), 2, 1e-4f);
        // The dot product of two unit vectors is 1 only when they point the same way, so this
        // fails for inward or sideways motion.
        EXPECT_NEAR(Vector2::Dot(p.velocity.normalized(), p.position.normalized()), 1,
                    1e-4f);  // outwards
    }

    ParticleSystem* falling = Make("falling");
    falling->emission.rateOverTime = 0;
    // Without a shape and with no start speed, the particle begins at the origin and moves only by
    // gravity and the velocity module.
    falling->shape.enabled = false;
    falling->startSpeed = 0;
    falling->gravityModifier = 1;
    falling->velocityOverLifetime.enabled = true;
    falling->velocityOverLifetime.x = 2;
    falling->startLifetime = 10;
    falling->Emit(1);
    rt.Run(30);  // 0.5 s
    const auto& p = falling->particles()[0];
    // A sideways speed of 2 for 0.5 s moves it by 1. Gravity is checked through the velocity
    // instead, which has grown to -4.905 in that time.
    EXPECT_NEAR(p.position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
}

TEST_F(Particles, DrawnThroughSortingWithLifetimeColourAndSheetFrames) {
    ParticleSystem* ps = Make();
    ps->sortingLayerName = "Effects";
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.keys = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.tilesX = 4;
    ps->textureSheetAnimation.tilesY = 2;
    // Recording is switched on before the frames run, so that their draws can be read back
    // afterwards.
    rt.GetSystem<RenderSystem>().RecordNullDraws(true);
    rt.Run(6);
    NullRenderer& null = *rt.GetSystem<RenderSystem>().nullRenderer();
    ASSERT_EQ(null.draws().size(), 1u);
    EXPECT_EQ(null.draws()[0].objectName, "dust");
    EXPECT_EQ(null.draws()[0].key.layer, 6);
    // Six frames are 0.1 s, enough for one particle and so one quad.
    EXPECT_EQ(null.draws()[0].quads, 1);

    // Halfway through its life: the fifth of eight frames, the first of the bottom row.
    ParticleSystem::Particle p;
    p.lifetime = 1;
    p.age = 0.5f;
    // Age 0.5 of 1 times 8 frames is frame 4, which is column 0 of row 1. A tile is 1/4 wide and
    // 1/2 high, and v counts from the bottom, so the second row has v = 0.
    EXPECT_EQ(ps->FrameUv(p), (Rect{0, 0, 0.25f, 0.5f}));
    p.age = 0.1f;
    // 0.1 times 8 is 0.8, which rounds down to frame 0 in the top row, where v = 0.5.
    EXPECT_EQ(ps->FrameUv(p), (Rect{0, 0.5f, 0.25f, 0.5f}));
    ps->textureSheetAnimation.singleRow = true;
    ps->textureSheetAnimation.rowIndex = 1;
    p.age = 0.5f;
    // A single row has only 4 frames: 0.5 times 4 is column 2, so u = 2/4, and row 1 is the bottom
    // one.
    EXPECT_EQ(ps->FrameUv(p), (Rect{0.5f, 0, 0.25f, 0.5f}));
}

TEST_F(Particles, SceneSettingsAndBadValues) {
    const char* scene = R"({ "objects": [ { "id": 1, "name": "Sparks", "components": [
        { "type": "ParticleSystem", "fields": {
            "duration": 2, "looping": false, "startLifetime": [0.2, 0.4], "startColor": {"min": [1, 0, 0, 1], "max": [1, 1, 0, 1]},
            "useAutoRandomSeed": false, "randomSeed": 3, "sortingLayerName": "Effects",
            "emission": { "rateOverTime": 0, "bursts": [ { "time": 0.1, "count": [5, 5] } ] },
            "shape": { "shapeType": "Box", "scale": [1, 0.5, 1] },
            "velocityOverLifetime": { "enabled": true, "y": { "curve": [[0, 0], [1, 2]] } } } } ] } ] })";
    std::vector<GameObject*> roots;
    std::string error;
    ASSERT_TRUE(rt.loader().LoadText(scene, "sparks.json", 0, roots, error)) << error;
    // Loading fills roots with the new objects; they are woken as a separate step before any frame
    // runs.
    rt.world().Wake(roots);
    auto* ps = roots[0]->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->shape.shapeType, ParticleShapeType::Box);
    // The form of the JSON value picks the mode: a pair of numbers becomes two constants, and an
    // object with "curve" becomes a curve.
    EXPECT_EQ(ps->startLifetime.mode, MinMaxCurve::Mode::TwoConstants);
    EXPECT_EQ(ps->velocityOverLifetime.y.mode, MinMaxCurve::Mode::Curve);
    // Seven frames are about 0.117 s: past the burst at 0.1 s, yet too soon for even the shortest
    // life of 0.2 s to end.
    rt.Run(7);
    EXPECT_EQ(ps->particleCount(), 5);
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.color.g, 0);
        // Red is 1 at both ends of the colour range, so it must come out as exactly 1, while green
        // may vary.
        EXPECT_EQ(p.color.r, 1);
        EXPECT_GE(p.lifetime, 0.2f);
        EXPECT_LE(p.lifetime, 0.4f);
    }

    const char* bad = R"({ "objects": [ { "id": 1, "name": "X", "components": [
        { "type": "ParticleSystem", "fields": { "shape": { "radius": 1, "radious": 2 } } } ] } ] })";
    roots.clear();
    // A misspelt key inside a nested module fails the whole load, and the message quotes that key.
    EXPECT_FALSE(rt.loader().LoadText(bad, "bad.json", 0, roots, error));
    EXPECT_NE(error.find("unknown setting \"radious\""), std::string::npos) << error;
}

TEST_F(Particles, CopiesStartEmptyAndPlayOnEnable) {
    ParticleSystem* ps = Make();
    rt.Run(12);
    ASSERT_GT(ps->particleCount(), 0);
    GameObject* copy = Instantiate(ps->gameObject());
    auto* c = copy->GetComponent<ParticleSystem>();
    // Instantiate carries over the settings but not the living particles, and the copy plays
    // without a call to Play.
    EXPECT_EQ(c->particleCount(), 0);
    EXPECT_TRUE(c->IsPlaying());
    // A plain number assigned to a curve is held in constantMax.
    EXPECT_EQ(c->emission.rateOverTime.constantMax, 10);
}

}  // namespace
}  // namespace engine
