#pragma once
// Values a particle takes at its birth or over its life: a float (constant, random between two
// constants, a curve, or random between two curves) and a colour (constant or random between
// two), plus a gradient of colour over time. Scene-file forms:
//   MinMaxCurve     5 | [2, 8] | {"curve": [[0, 1], [1, 0]], "multiplier": 2}
//                   | {"min": [[0, 0], [1, 1]], "max": [[0, 1], [1, 2]]}
//   MinMaxGradient  [1, 1, 1, 1] | {"min": [1, 0, 0, 1], "max": [1, 1, 0, 1]}
//   Gradient        [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]]  keys of [time, r, g, b, a]
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/object/field_traits.h"

namespace engine {

struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants, Curve, TwoCurves };
    Mode mode = Mode::Constant;
    float constantMin = 0;
    float constantMax = 0;  // the constant in Constant mode
    AnimationCurve curveMin;
    AnimationCurve curveMax;  // the curve in Curve mode
    float multiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: reads like the number
    static MinMaxCurve Between(float a, float b);
    static MinMaxCurve OfCurve(AnimationCurve c, float multiplier = 1);

    // `t` is the normalised time (0..1) for curves; `random` (0..1) picks between the two.
    float Evaluate(float t, float random) const;
};

struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;  // sorted by time; empty = white
    Color Evaluate(float t) const;
};

struct MinMaxGradient {
    bool twoColors = false;
    Color colorMin = Color::white();
    Color colorMax = Color::white();  // the colour when constant

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMax(c) {}  // NOLINT
    Color Evaluate(float random) const;
};

template <>
struct FieldTraits<MinMaxCurve> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "MinMaxCurve"; }
    static bool Read(MinMaxCurve& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        return ReadValue(v, j, err);
    }
    static bool ReadValue(MinMaxCurve& v, const nlohmann::json& j, std::string& err);
    static nlohmann::json Write(const MinMaxCurve& v);
};

template <>
struct FieldTraits<Gradient> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Gradient"; }
    static bool Read(Gradient& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        return ReadValue(v, j, err);
    }
    static bool ReadValue(Gradient& v, const nlohmann::json& j, std::string& err);
    static nlohmann::json Write(const Gradient& v);
};

template <>
struct FieldTraits<MinMaxGradient> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "MinMaxGradient"; }
    static bool Read(MinMaxGradient& v, const nlohmann::json& j, FieldContext& ctx,
                     std::string& err);
    static nlohmann::json Write(const MinMaxGradient& v);
};

}  // namespace engine
