/*
 * Pins down the conventions of the math helpers, the random generator and the log capture: how
 * ties, zeros, clamping, angles and range ends come out.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

using namespace engine;

// A tie goes to the even neighbour, so 1.5 and 2.5 both give 2; rounding halves away from zero
// would turn 2.5 into 3.
TEST(Mathf, RoundsHalvesToEven) {
    struct Case { float in; int out; };
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}})
        EXPECT_EQ(mathf::RoundToInt(c.in), c.out) << c.in;
}

// -0.0f compares equal to zero, so its sign bit must not decide the result.
TEST(Mathf, SignOfZeroIsPlusOne) {
    EXPECT_EQ(mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, LerpClampsItsParameter) {
    EXPECT_EQ(mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(mathf::Lerp(2, 4, -1), 2.0f);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 2), Vector2(2, 2));
    EXPECT_FLOAT_EQ(mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(mathf::SmoothStep(0, 10, 2), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // v is the velocity that SmoothDamp updates from step to step; resetting it inside the loop
    // would restart the motion from rest each time.
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        x = mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // One step from rest with T = 1, dt = 0.1 follows the closed form.
    float vel = 0;
    float r = mathf::SmoothDamp(0, 1, vel, 1, 0.1f);
    // With T = 1 the rate is 2 / T = 2, so xx = 2 * 0.1 = 0.2, k = -0.2, and r comes to about
    // 0.0173.
    float xx = 0.2f, e = 1 / (1 + xx + 0.48f * xx * xx + 0.235f * xx * xx * xx);
    float k = (0 + 2 * -1.0f) * 0.1f;
    EXPECT_FLOAT_EQ(r, 1 + (-1 + k) * e);
}

TEST(Quaternion, EulerRoundTripsAndRotates) {
    Quaternion q = Quaternion::Euler(0, 0, 90);
    Vector3 v = q * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-6f);
    EXPECT_NEAR(v.y, 1, 1e-6f);
    for (Vector3 e : {Vector3{0, 0, 30}, Vector3{10, 20, 30}, Vector3{0, 180, 0}, Vector3{0, 0, 270}}) {
        // Different Euler triples can name the same rotation, so the angle between the two
        // rotations is compared, not the triples.
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion q2 = Quaternion::Euler(back);
        EXPECT_NEAR(Quaternion::Angle(q2, Quaternion::Euler(e)), 0, 1e-2f);
    }
    // A negative angle comes back in positive form: -90 + 360 = 270.
    EXPECT_EQ(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f);
}

TEST(Matrix, InverseUndoesTrs) {
    // The y scale of -1 mirrors, so the inverse also has to cope with a negative determinant (2 *
    // -1 * 1 = -2).
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 37), {2, -1, 1});
    Vector3 p = m.inverse().MultiplyPoint(m.MultiplyPoint({0.5f, -4, 0}));
    EXPECT_NEAR(p.x, 0.5f, 1e-5f);
    EXPECT_NEAR(p.y, -4, 1e-5f);
}

TEST(Random, SeededAndInRange) {
    RandomGenerator a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU32(), b.NextU32());
    for (int i = 0; i < 1000; ++i) {
        float f = a.value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        // The integer range excludes its upper end, so n is 3, 4 or 5, while value() may reach 1.
        int n = a.Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        ASSERT_LE(a.insideUnitCircle().magnitude(), 1.0001f);
        ASSERT_NEAR(a.onUnitCircle().magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Log, CaptureSeesLinesAndCountsErrors) {
    LogCapture cap;
    // The error total is not reset by the capture, so only its growth is checked.
    int before = Log::ErrorCount();
    Log::Info("VSYNC set to 1");
    Log::Error("broken");
    EXPECT_TRUE(cap.Contains("VSYNC set to 1"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_EQ(Log::ErrorCount(), before + 1);
}
