/*
 * Checks the easing curves and the small math helpers against known values. The curves go through
 * one table of function pointers, then through tests of their shape: overshoot, joined segments
 * and input beyond 1. The random helpers are seeded first, so their results repeat from run to
 * run. Most helpers are plain functions of their arguments; the sine wave can also read the
 * engine's global clock, so its test creates a runtime and sets the time. The jump velocity is
 * checked by simulating the flight instead of repeating its formula.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/math/ease.h"
#include "core/math/game_math.h"
#include "engine/math/random.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Vector2;

namespace {

struct Curve {
    const char* name;
    float (*f)(float);
    float at0, atHalf, at1;
};

TEST(Easing, EveryCurveAtZeroHalfAndOne) {
    // Curves of the same name in Math and Ease are not always interchangeable: at one half
    // Math.InQuartic gives 0.5 to the fourth, 0.0625, while Ease.InQuartic gives 0.03125, the
    // fifth power. Ease.SinEase runs downwards, from 1 to 0.
    const Curve curves[] = {
        {"Math.EaseElasticBig", &Math::EaseElasticBig, 0, 0.8125f, 1},
        {"Math.SlowerElastic", &Math::SlowerElastic, 0, 1.0625f, 1},
        {"Math.Elastic2", &Math::Elastic2, 0, 1.1389844f, 1},
        {"Math.OutCubic", &Math::OutCubic, 0, 0.875f, 1},
        {"Math.InCubic", &Math::InCubic, 0, 0.125f, 1},
        {"Math.InQuartic", &Math::InQuartic, 0, 0.0625f, 1},
        {"Math.InQuintic", &Math::InQuintic, 0, 0.03125f, 1},
        {"Math.EaseInOutCubic", &Math::EaseInOutCubic, 0, 0.5f, 1},
        {"Math.EaseOutBack", &Math::EaseOutBack, 0, 1.0876975f, 1},
        {"Ease.SinEase", &Ease::SinEase, 1, 0.5f, 0},
        {"Ease.EaseInOutQuintic", &Ease::EaseInOutQuintic, 0, 0.5f, 1},
        {"Ease.EaseElasticBig", &Ease::EaseElasticBig, 0, 0.8125f, 1},
        {"Ease.EaseElasticSmall", &Ease::EaseElasticSmall, 0, 0.8125f, 1},
        {"Ease.EaseOutElastic", &Ease::EaseOutElastic, 0, 1.015625f, 1},
        {"Ease.OutCubic", &Ease::OutCubic, 0, 0.875f, 1},
        {"Ease.InCubic", &Ease::InCubic, 0, 0.125f, 1},
        {"Ease.InQuartic", &Ease::InQuartic, 0, 0.03125f, 1},
        {"Ease.OutBounce", &Ease::OutBounce, 0, 0.765625f, 1},
        {"Ease.InOutCubic", &Ease::InOutCubic, 0, 0.5f, 1},
    };
    for (const Curve& c : curves) {
        EXPECT_NEAR(c.f(0), c.at0, 1e-5f) << c.name;
        EXPECT_NEAR(c.f(0.5f), c.atHalf, 1e-5f) << c.name;
        EXPECT_NEAR(c.f(1), c.at1, 1e-4f) << c.name;
    }
}

TEST(Easing, ElasticPolynomialsOvershootOne) {
    for (auto f : {&Math::EaseElasticBig, &Math::SlowerElastic, &Math::Elastic2,
                   &Ease::EaseElasticBig, &Ease::EaseElasticSmall}) {
        float peak = 0;
        // Samples 0.01 to 0.99. The table above cannot show the overshoot of every curve, since
        // some are still at 0.8125 at one half.
        for (int i = 1; i < 100; ++i) peak = std::max(peak, f(i / 100.0f));
        EXPECT_GT(peak, 1.0f);
    }
}

TEST(Easing, BounceSegmentsMeetAndCurvesDoNotClamp) {
    // Each bounce segment ends where the next one starts.
    for (float edge : {0.36363637f, 0.72727275f, 0.90909094f})
        EXPECT_NEAR(Ease::OutBounce(edge - 1e-6f), Ease::OutBounce(edge), 1e-4f) << edge;
    // Input is not limited to 0 to 1: 2 cubed gives 8.
    EXPECT_FLOAT_EQ(Math::InCubic(2), 8);
    EXPECT_NEAR(Ease::SinEase(2), 1, 1e-5f);  // periodic beyond 1
}

TEST(MathHelpers, PlusOrMinusSendsHalfToPlusOne) {
    EXPECT_EQ(Math::PlusOrMinusFor(0), 1);
    EXPECT_EQ(Math::PlusOrMinusFor(0.5f), 1);
    // The smallest step above one half that the test uses already flips the sign, so the border
    // itself belongs to plus one.
    EXPECT_EQ(Math::PlusOrMinusFor(0.5000001f), -1);
    EXPECT_EQ(Math::PlusOrMinusFor(1), -1);

    engine::Random::InitState(7);
    int plus = 0;
    for (int i = 0; i < 1000; ++i) {
        float s = Math::PlusOrMinus();
        ASSERT_TRUE(s == 1 || s == -1);
        plus += s > 0;
    }
    // About 500 of 1000 draws should be positive with a standard deviation near 16, so 80 either
    // way is a wide margin.
    EXPECT_GT(plus, 420);
    EXPECT_LT(plus, 580);
}

TEST(MathHelpers, AnglesAndCircles) {
    struct Case {
        Vector2 from, to;
        float angle;
    };
    // Angles run from -180 to 180, measured from the positive x axis: from 1, 1 to 0, 0 the offset
    // is -1, -1, hence -135. Two equal points give 0.
    const Case angles[] = {
        {{0, 0}, {1, 0}, 0},    {{0, 0}, {0, 1}, 90},   {{0, 0}, {0, -1}, -90},
        {{0, 0}, {-1, 0}, 180}, {{1, 1}, {0, 0}, -135}, {{2, 3}, {2, 3}, 0},
    };
    for (const Case& c : angles)
        EXPECT_NEAR(Math::AngleBetweenVector2(c.from, c.to), c.angle, 1e-3f)
            << c.to.x << "," << c.to.y;

    // Here 0 degrees points up and 90 points right, unlike RotateVector2 and DegreeToVector2
    // below, which turn from the x axis towards y.
    Vector2 p = Math::PointOnCircle(Vector2{0, 0}, 90, 2);
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.y, 0, 1e-5f);
    Vector2 up = Math::PointOnCircle(1, 1, 0, 3);
    EXPECT_NEAR(up.x, 1, 1e-5f);
    EXPECT_NEAR(up.y, 4, 1e-5f);

    Vector2 r = Math::RotateVector2({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-5f);
    EXPECT_NEAR(r.y, 1, 1e-5f);
    Vector2 d = Math::DegreeToVector2(180);
    EXPECT_NEAR(d.x, -1, 1e-5f);
    EXPECT_NEAR(d.y, 0, 1e-5f);
}

TEST(MathHelpers, PercentBetweenAndSinWave) {
    EXPECT_FLOAT_EQ(Math::PercentBetween(2, 4, 3), 0.5f);
    // The result is not clamped: (5 - 2) / (4 - 2) = 1.5. An empty range divides by zero and gives
    // infinity.
    EXPECT_FLOAT_EQ(Math::PercentBetween(2, 4, 5), 1.5f);
    EXPECT_TRUE(std::isinf(Math::PercentBetween(2, 2, 3)));

    engine::Runtime rt;
    engine::Time::time = 10;
    EXPECT_FLOAT_EQ(Math::SinWave(2, 3, 0.5f), 2 * std::sin(1.5f));
    // A third argument of -1 selects the global clock: 3 * 10 = 30. Otherwise the argument itself
    // is the time: 3 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(Math::SinWave(2, 3, -1), 2 * std::sin(30.0f));
}

// Integrates the launched arc: it peaks at the asked height and passes through the end point.
TEST(MathHelpers, JumpVelocityPeaksAtTheHeightAndLandsOnTheEnd) {
    struct Case {
        Vector2 start, end;
        float height, gravity;
    };
    const Case cases[] = {
        {{0, 0}, {4, 0}, 2, -20},
        {{1, 2}, {-3, 1}, 1.5f, -30},
        {{0, 0}, {6, 2}, 3, -25},
    };
    for (const Case& c : cases) {
        Vector2 v = Math::CalculateJumpVelocity(c.start, c.end, c.height, c.gravity);
        const double dt = 1e-4;
        double x = c.start.x, y = c.start.y, vy = v.y, peak = y;
        double closest = 1e9;
        for (int i = 0; i < 200000; ++i) {
            x += v.x * dt;
            // The half gravity term makes each step exact for constant gravity, so only rounding
            // error builds up.
            y += vy * dt + 0.5 * c.gravity * dt * dt;
            vy += c.gravity * dt;
            peak = std::max(peak, y);
            // Only the falling part counts, so the arc must come down on the end point and not
            // merely pass it while rising.
            if (vy < 0) closest = std::min(closest, std::hypot(x - c.end.x, y - c.end.y));
        }
        // The height is measured from the start, not from the end: starting at y 2 with height
        // 1.5, the peak is 3.5.
        EXPECT_NEAR(peak - c.start.y, c.height, 1e-3) << c.end.x;
        EXPECT_LT(closest, 1e-2) << c.end.x;
    }
}

TEST(MathHelpers, ShuffleKeepsTheElements) {
    engine::Random::InitState(3);
    std::vector<int> v(20);
    std::iota(v.begin(), v.end(), 0);
    std::vector<int> shuffled = v;
    Math::Shuffle(shuffled);
    // The fixed seed keeps this from failing by chance on an unchanged order.
    EXPECT_NE(shuffled, v);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);

    // One element and none leave nothing to swap; both must come through unharmed.
    std::vector<int> one{5}, none;
    Math::Shuffle(one);
    Math::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{5});
}

}  // namespace
