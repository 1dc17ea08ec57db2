/*
 * Samples animation curves at chosen times and checks their JSON form. Keys hold either a time and
 * a value, joined by straight lines, or those two and a pair of tangents that bend the segment.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_curve.h"

namespace engine {
namespace {

TEST(AnimationCurve, PolylineIsStraightBetweenKeysAndHoldsOutside) {
    auto c = AnimationCurve::Polyline({{0, 0}, {1, 2}, {3, 0}});
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2},
                                             {2, 1},  {3, 0}, {9, 0}};
    for (auto [t, v] : cases) EXPECT_NEAR(c.Evaluate(t), v, 1e-5f) << t;
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Flat at both ends: an ease in and out, a half at the middle.
    AnimationCurve c({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat ends the value is 3t² - 2t³, so 0.1875 - 0.03125 = 0.15625 at a quarter. A
    // straight line would give 0.25 here, but the same half at the middle.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve::Constant(4).Evaluate(-2), 4);
}

TEST(AnimationCurve, ReadsBothKeyForms) {
    AnimationCurve c;
    std::string err;
    ASSERT_TRUE(
        FieldTraits<AnimationCurve>::ReadValue(c, nlohmann::json::parse("[[0, 1], [2, 3]]"), err));
    EXPECT_NEAR(c.Evaluate(1), 2, 1e-6f);
    ASSERT_TRUE(FieldTraits<AnimationCurve>::ReadValue(
        c, nlohmann::json::parse("[[0, 0, 0, 0], [1, 1, 0, 0]]"), err));
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-6f);
    AnimationCurve back;
    // What Write produces must read back as an equal curve, tangents included.
    ASSERT_TRUE(
        FieldTraits<AnimationCurve>::ReadValue(back, FieldTraits<AnimationCurve>::Write(c), err));
    EXPECT_EQ(back, c);
    EXPECT_FALSE(FieldTraits<AnimationCurve>::ReadValue(
        c, nlohmann::json::parse("[[0, 1], [1, 2, 3, 4]]"), err));
    EXPECT_EQ(err, "key 1: all keys need the same form");
    EXPECT_FALSE(FieldTraits<AnimationCurve>::ReadValue(c, nlohmann::json::parse("[[0]]"), err));
}

}  // namespace
}  // namespace engine
