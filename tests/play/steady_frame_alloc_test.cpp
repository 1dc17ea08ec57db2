// A steady frame of a shipped level takes nothing from the heap: every `operator new` of this
// binary (and of the game code linked into it) is counted while the counted frames run. This
// file replaces the global allocation functions, so it has a test binary of its own.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/object/world.h"
#include "play_fixture.h"
#include "player/platforms/platform_controller.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// FZ_ALLOC_BACKTRACE=1 prints the stack of every counted allocation, to find where it comes from.
bool tracing = false;
thread_local bool inTrace = false;

void Count() {
    if (!counting.load(std::memory_order_relaxed)) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!tracing || inTrace) return;
    inTrace = true;
    void* frames[32];
    const int n = backtrace(frames, 32);
    static const char kLine[] = "--- allocation in a counted frame:\n";
    (void)!write(2, kLine, sizeof kLine - 1);
    backtrace_symbols_fd(frames, n, 2);
    inTrace = false;
}

void* Take(std::size_t size) {
    Count();
    return std::malloc(size ? size : 1);
}

void* TakeAligned(std::size_t size, std::align_val_t align) {
    Count();
    void* p = nullptr;
    const std::size_t a = std::max(static_cast<std::size_t>(align), sizeof(void*));
    return posix_memalign(&p, a, size ? size : 1) == 0 ? p : nullptr;
}

}  // namespace

void* operator new(std::size_t n) {
    if (void* p = Take(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Take(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = TakeAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = TakeAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return TakeAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return TakeAligned(n, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace play_test {
namespace {

constexpr int kCountedFrames = 100;

// A level played by its solution script, with the frames before `firstCounted` left to the
// level's start (the hero's entry, the camera settling, first-use buffers growing).
struct SteadyRun {
    const char* level;
    int firstCounted;
};

template <class T>
std::vector<engine::Vector3> PositionsOf() {
    std::vector<engine::Vector3> out;
    for (const T* t : engine::World::Current().FindObjectsOfType<T>())
        out.push_back(t->transform().position());
    return out;
}

class SteadyFrameTest : public PlayTest {
  protected:
    SteadyFrameTest() { tracing = std::getenv("FZ_ALLOC_BACKTRACE") != nullptr; }

    // Plays `run` and returns what its counted frames took from the heap; some `Mover` must move
    // meanwhile, so the frames show more than a hero walking.
    template <class Mover>
    long CountedAllocations(const SteadyRun& run) {
        std::string error;
        const std::string level = LevelPath(run.level);
        const std::string script = level.substr(0, level.size() - 4) + ".input";
        EXPECT_TRUE(game_level::Start(level, script, error)) << run.level << ": " << error;
        for (int i = 0; i < run.firstCounted; ++i) rt().Step();

        const std::vector<engine::Vector3> moversFrom = PositionsOf<Mover>();
        EXPECT_FALSE(moversFrom.empty()) << run.level;
        const engine::Vector3 heroFrom = hero().transform().position();

        allocations = 0;
        counting = true;
        for (int i = 0; i < kCountedFrames; ++i) rt().Step();
        counting = false;

        EXPECT_GT(hero().transform().position().x, heroFrom.x + 1) << run.level;
        EXPECT_FALSE(session().won() || session().died()) << run.level;
        EXPECT_NE(PositionsOf<Mover>(), moversFrom) << run.level;
        return allocations;
    }
};

// Frames 120 to 219: the walking enemy comes towards the hero, who has the horn; the tap on
// the enemy comes at 380.
TEST_F(SteadyFrameTest, AWalkingEnemyLevelAllocatesNothing) {
    EXPECT_EQ(CountedAllocations<Enemy>({"tools/horn_stun.tmj", 120}), 0)
        << "run with FZ_ALLOC_BACKTRACE=1 to see where";
}

// Frames 521 to 620: the hero walks on towards the goal while the platforms travel; the last
// coin's sparkle has gone at 520 (a collected coin's effect is made and later destroyed, which
// takes memory by nature), and the goal comes at 628.
TEST_F(SteadyFrameTest, AMovingPlatformLevelAllocatesNothing) {
    EXPECT_EQ(CountedAllocations<PlatformController>({"platform_ride.tmj", 521}), 0)
        << "run with FZ_ALLOC_BACKTRACE=1 to see where";
}

}  // namespace
}  // namespace play_test
