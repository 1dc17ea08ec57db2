// Ray casts in a level-sized scene: 2,000 static boxes and 100 moving bodies that each cast 20
// rays per frame, against our collision world and, on the very same boxes, against Box2D's own
// world query (b2World::RayCast with a closest-hit callback).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

// Compares the speed of ray casts in the engine's collision world and in Box2D. One randomly
// generated scene, built once, feeds both worlds, and the movers' positions are computed from the
// frame number, so both get the same boxes, moves and rays. OurWorld and Box2DWorld offer the same
// Frame call, which lets RunFrames time either one alone, while the side-by-side benchmark runs
// both in turn and times each with its own clock reads. Neither world is stepped: a frame is only
// moves and ray casts.
constexpr int kStaticBoxes = 2000;
constexpr int kMovers = 100;
constexpr int kRaysPerMover = 20;
constexpr float kRayLength = 6;
constexpr float kWidth = 300, kHeight = 60;
// Only Box2DWorld uses these bits; OurWorld separates boxes from movers by layer.
constexpr uint16 kStaticBits = 1, kMoverBits = 2;

struct StaticBox {
    Vector2 center, size;
    float angle;
};

// The same scene for both worlds.
struct Scene {
    std::vector<StaticBox> boxes;
    // Parallel arrays with one entry per mover: where it starts, and the direction and scale of
    // its swing.
    std::vector<Vector2> start, step;
    Scene() {
        // The fixed seed repeats the same scene on every run, so figures from different runs can
        // be compared. Adding or reordering draws changes the whole scene after that point.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), s(0.25f, 2), a(0, 45),
            v(-0.1f, 0.1f);
        // The first angle draw only decides whether a box is turned: below 30 of 45, about two
        // boxes in three, it stays axis-aligned. The rest take a second draw, which can again be
        // anywhere from 0 to 45 degrees.
        for (int i = 0; i < kStaticBoxes; ++i)
            boxes.push_back({{x(rng), y(rng)}, {s(rng), s(rng)}, a(rng) < 30 ? 0 : a(rng)});
        for (int i = 0; i < kMovers; ++i) {
            start.push_back({x(rng), y(rng)});
            step.push_back({v(rng), v(rng)});
        }
    }
    // Depends on nothing but its arguments, so both worlds agree without sharing state. Frame 0
    // gives the start position, since sin(0) is 0. The factor t stays within 40 either way and a
    // step within 0.1 per axis, so a mover strays at most 4 units per axis; a full swing takes
    // about 126 frames.
    Vector2 MoverAt(int i, int frame) const {
        // Back and forth over a few units, so bodies keep crossing the boxes' tree cells.
        float t = std::sin(static_cast<float>(frame) * 0.05f) * 40;
        return start[static_cast<size_t>(i)] + step[static_cast<size_t>(i)] * t;
    }
    // Unit vectors spread evenly around the circle, 18 degrees apart for 20 rays: k = 0 points
    // right and k = 5 straight up.
    static Vector2 RayDirection(int k) {
        float a = static_cast<float>(k) * (2 * mathf::PI / kRaysPerMover);
        return {std::cos(a), std::sin(a)};
    }
};

const Scene& TheScene() {
    static const Scene scene;
    return scene;
}

// The engine's side of the comparison. The Runtime is a member, so it exists before the
// constructor body creates objects and lives as long as the Transform pointers in movers_ are
// used.
class OurWorld {
  public:
    OurWorld() {
        RegisterPhysicsTypes();
        const Scene& s = TheScene();
        int ground = Layers::NameToLayer("Collide"), player = Layers::NameToLayer("Player");
        // Rays look for the boxes' layer alone. Each ray starts at the centre of its own mover's
        // collider, which would otherwise be a hit at distance 0.
        mask_ = LayerMask::Layer(ground);
        for (const StaticBox& b : s.boxes) {
            GameObject* go = GameObject::Create("box");
            go->SetLayer(ground);
            go->transform().SetPosition(b.center);
            go->transform().SetEulerAngles({0, 0, b.angle});
            go->AddComponent<BoxCollider2D>()->SetSize(b.size);
        }
        for (int i = 0; i < kMovers; ++i) {
            GameObject* go = GameObject::Create("mover");
            go->SetLayer(player);
            go->transform().SetPosition(s.MoverAt(i, 0));
            go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
            movers_.push_back(&go->transform());
        }
    }
    // One frame: every body moves, then every body casts its rays (or, interleaved, each body
    // moves and casts in turn, as movers in the game do). Returns the hits, to keep the work
    // observable.
    int Frame(int frame, bool interleaved) {
        // Interleaving puts a move before each body's 20 rays, so anything a move leaves for the
        // next query to bring up to date comes up 100 times a frame instead of once.
        const Scene& s = TheScene();
        auto move = [&](int i) {
            movers_[static_cast<size_t>(i)]->SetPosition(s.MoverAt(i, frame));
        };
        if (!interleaved)
            for (int i = 0; i < kMovers; ++i) move(i);
        int hits = 0;
        for (int i = 0; i < kMovers; ++i) {
            if (interleaved) move(i);
            Vector2 from = s.MoverAt(i, frame);
            for (int k = 0; k < kRaysPerMover; ++k)
                hits += Physics2D::Raycast(from, Scene::RayDirection(k), kRayLength, mask_) ? 1 : 0;
        }
        return hits;
    }

  private:
    Runtime rt_;
    LayerMask mask_;
    std::vector<Transform*> movers_;
};

// The same scene in Box2D. Gravity has no effect here, because the world is never stepped and its
// bodies are static or kinematic.
class Box2DWorld {
  public:
    Box2DWorld() : world_(b2Vec2(0, -9.81f)) {
        const Scene& s = TheScene();
        for (const StaticBox& b : s.boxes) {
            b2BodyDef def;
            def.position.Set(b.center.x, b.center.y);
            // Scene angles are in degrees, while Box2D takes radians.
            def.angle = b.angle * mathf::Deg2Rad;
            b2Body* body = world_.CreateBody(&def);
            b2PolygonShape shape;
            // SetAsBox takes half extents, so a box 2 wide and 1 high is passed as 1 and 0.5.
            shape.SetAsBox(b.size.x / 2, b.size.y / 2);
            b2FixtureDef fix;
            // The local shape may go out of scope afterwards, since CreateFixture makes its own
            // copy.
            fix.shape = &shape;
            fix.filter.categoryBits = kStaticBits;
            body->CreateFixture(&fix);
        }
        for (int i = 0; i < kMovers; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            Vector2 p = s.MoverAt(i, 0);
            def.position.Set(p.x, p.y);
            b2Body* body = world_.CreateBody(&def);
            b2PolygonShape shape;
            // Half extents again: the 0.5 x 0.5 collider that OurWorld gives its movers.
            shape.SetAsBox(0.25f, 0.25f);
            b2FixtureDef fix;
            fix.shape = &shape;
            fix.filter.categoryBits = kMoverBits;
            body->CreateFixture(&fix);
            movers_.push_back(body);
        }
    }
    int Frame(int frame, bool interleaved) {
        const Scene& s = TheScene();
        auto move = [&](int i) {
            Vector2 p = s.MoverAt(i, frame);
            // SetTransform updates the broad phase at once, so the rays that follow see the new
            // position without a world step.
            movers_[static_cast<size_t>(i)]->SetTransform(b2Vec2(p.x, p.y), 0);
        };
        if (!interleaved)
            for (int i = 0; i < kMovers; ++i) move(i);
        int hits = 0;
        for (int i = 0; i < kMovers; ++i) {
            if (interleaved) move(i);
            Vector2 from = s.MoverAt(i, frame);
            for (int k = 0; k < kRaysPerMover; ++k) {
                // Box2D wants an end point where Physics2D takes a direction and a length.
                Vector2 to = from + Scene::RayDirection(k) * kRayLength;
                // A fresh callback for each ray, because nothing sets hit back to false.
                Closest closest;
                world_.RayCast(&closest, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
                hits += closest.hit ? 1 : 0;
            }
        }
        return hits;
    }

  private:
    // The usual closest-hit callback, filtered to the static boxes like our layer mask.
    struct Closest : b2RayCastCallback {
        bool hit = false;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            // Returning -1 makes Box2D ignore this fixture and carry on with the ray unchanged.
            if ((f->GetFilterData().categoryBits & kStaticBits) == 0) return -1;
            hit = true;
            // Returning the fraction cuts the ray off at this hit, so only nearer fixtures can
            // still be reported.
            return fraction;
        }
    };
    b2World world_;
    std::vector<b2Body*> movers_;
};

constexpr double kRaysPerFrame = kMovers * kRaysPerMover;

// Building the world happens before the loop and isn't timed. Frames count from 1, as the
// constructors have already placed the movers for frame 0.
template <class Worldlike>
void RunFrames(benchmark::State& state) {
    Worldlike world;
    int frame = 0;
    for (auto _ : state) benchmark::DoNotOptimize(world.Frame(++frame, state.range(0) != 0));
    // The total number of rays, 2000 per iteration, which kIsRate divides by the elapsed time.
    state.counters["rays/s"] = benchmark::Counter(
        kRaysPerFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OurRaycast(benchmark::State& state) {
    RunFrames<OurWorld>(state);
}
BENCHMARK(BM_OurRaycast)->ArgName("interleaved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Box2DRaycast(benchmark::State& state) {
    RunFrames<Box2DWorld>(state);
}
BENCHMARK(BM_Box2DRaycast)->ArgName("interleaved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both worlds frame by frame in one loop; reports each one's rays per second and ours / Box2D's.
// (Hit counts differ a little by design: a ray starting inside a box hits it at 0 here, and is
// not a hit for Box2D.)
void BM_SideBySide(benchmark::State& state) {
    OurWorld ours;
    Box2DWorld theirs;
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, theirsTime{};
    int frame = 0;
    // Alternating the worlds within each iteration spreads changes in the machine's load over
    // both.
    for (auto _ : state) {
        ++frame;
        auto t0 = Clock::now();
        int a = ours.Frame(frame, state.range(0) != 0);
        auto t1 = Clock::now();
        int b = theirs.Frame(frame, state.range(0) != 0);
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        theirsTime += t2 - t1;
        benchmark::DoNotOptimize(a + b);
    }
    double rays = kRaysPerFrame * static_cast<double>(state.iterations());
    double oursRate = rays / std::chrono::duration<double>(oursTime).count();
    double theirsRate = rays / std::chrono::duration<double>(theirsTime).count();
    state.counters["ours_rays/s"] = oursRate;
    state.counters["box2d_rays/s"] = theirsRate;
    // Above 1 the engine is faster: 20,000 rays in 10 ms against 20 ms give 2 and 1 million rays
    // per second, a ratio of 2.
    state.counters["ratio"] = oursRate / theirsRate;
}
BENCHMARK(BM_SideBySide)->ArgName("interleaved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
