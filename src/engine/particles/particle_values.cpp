/*
 * Works out particle values from a time and a random pick, and turns them into JSON and back. Each
 * reader fills a local value and assigns it only on success, so a failed read leaves the caller's
 * value as it was and puts the reason in `err`. The writers give forms that the readers take back.
 */
#include "engine/particles/particle_values.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// The two ends need no order, as Evaluate only blends from `a` to `b`: Between(2, 8) with random
// 0.25 gives 3.5.
MinMaxCurve MinMaxCurve::Between(float a, float b) {
    MinMaxCurve c;
    c.mode = Mode::TwoConstants;
    c.constantMin = a;
    c.constantMax = b;
    return c;
}

MinMaxCurve MinMaxCurve::OfCurve(AnimationCurve curve, float multiplier) {
    MinMaxCurve c;
    c.mode = Mode::Curve;
    c.curveMax = std::move(curve);
    c.multiplier = multiplier;
    return c;
}

// The constant modes ignore `t` and the multiplier. TwoCurves samples both curves at the same `t`,
// blends by `random` and scales last, so a particle that keeps its random pick stays at the same
// place between the curves.
float MinMaxCurve::Evaluate(float t, float random) const {
    switch (mode) {
        case Mode::Constant:
            return constantMax;
        case Mode::TwoConstants:
            return mathf::LerpUnclamped(constantMin, constantMax, random);
        case Mode::Curve:
            return curveMax.Evaluate(t) * multiplier;
        case Mode::TwoCurves:
            return mathf::LerpUnclamped(curveMin.Evaluate(t), curveMax.Evaluate(t), random) *
                   multiplier;
    }
    return 0;
}

// Needs keys sorted by time; a time outside them takes the nearest end colour.
Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            // The first key not before `t` closes the segment: keys at 0.2 and 0.6 with t = 0.3
            // give a weight of 0.1 / 0.4 = 0.25. Two keys at one time make a hard step, with the
            // first colour at that time and the second just after it.
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
        }
    // Reached when `t` is NaN, which fails every comparison above.
    return keys.back().color;
}

Color MinMaxGradient::Evaluate(float random) const {
    return twoColors ? Color::Lerp(colorMin, colorMax, random) : colorMax;
}

bool FieldTraits<MinMaxCurve>::ReadValue(MinMaxCurve& v, const nlohmann::json& j,
                                         std::string& err) {
    MinMaxCurve out;
    if (j.is_number()) {
        out.constantMax = j.get<float>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = MinMaxCurve::Between(j[0].get<float>(), j[1].get<float>());
    } else if (j.is_object() && (j.contains("curve") || (j.contains("min") && j.contains("max")))) {
        // The multiplier is optional and counts for both curve forms. When "curve" is present it
        // wins over "min" and "max".
        if (j.contains("multiplier")) {
            if (!j["multiplier"].is_number()) {
                err = "\"multiplier\" must be a number";
                return false;
            }
            out.multiplier = j["multiplier"].get<float>();
        }
        if (j.contains("curve")) {
            out.mode = MinMaxCurve::Mode::Curve;
            if (!FieldTraits<AnimationCurve>::ReadValue(out.curveMax, j["curve"], err))
                return false;
        } else {
            out.mode = MinMaxCurve::Mode::TwoCurves;
            if (!FieldTraits<AnimationCurve>::ReadValue(out.curveMin, j["min"], err) ||
                !FieldTraits<AnimationCurve>::ReadValue(out.curveMax, j["max"], err))
                return false;
        }
    } else {
        err = "expected a number, [min, max], {\"curve\": ...} or {\"min\": curve, \"max\": curve}";
        return false;
    }
    // A number such as 1e39 is valid JSON but too large for a float.
    if (!std::isfinite(out.constantMin) || !std::isfinite(out.constantMax) ||
        !std::isfinite(out.multiplier)) {
        err = "number is not finite";
        return false;
    }
    v = std::move(out);
    return true;
}

nlohmann::json FieldTraits<MinMaxCurve>::Write(const MinMaxCurve& v) {
    using M = MinMaxCurve::Mode;
    switch (v.mode) {
        case M::Constant:
            return v.constantMax;
        case M::TwoConstants:
            // Two plain numbers in braces become a JSON array, while the pairs below that start
            // with a string become an object.
            return {v.constantMin, v.constantMax};
        case M::Curve:
            return {{"curve", FieldTraits<AnimationCurve>::Write(v.curveMax)},
                    {"multiplier", v.multiplier}};
        case M::TwoCurves:
            return {{"min", FieldTraits<AnimationCurve>::Write(v.curveMin)},
                    {"max", FieldTraits<AnimationCurve>::Write(v.curveMax)},
                    {"multiplier", v.multiplier}};
    }
    return nullptr;
}

// An empty list is accepted and gives a gradient without keys, which evaluates to white. One bad
// key rejects the whole list, and its index from 0 goes into the message.
bool FieldTraits<Gradient>::ReadValue(Gradient& v, const nlohmann::json& j, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of [time, r, g, b, a] keys";
        return false;
    }
    Gradient g;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        bool ok = k.is_array() && (k.size() == 4 || k.size() == 5);
        for (size_t c = 0; ok && c < k.size(); ++c) ok = k[c].is_number();
        if (!ok) {
            err = "key " + std::to_string(i) + ": expected [time, r, g, b] or [time, r, g, b, a]";
            return false;
        }
        g.keys.push_back({k[0].get<float>(),
                          {k[1].get<float>(), k[2].get<float>(), k[3].get<float>(),
                           k.size() == 5 ? k[4].get<float>() : 1.0f}});
    }
    // A stable sort keeps keys of equal time in file order, which decides the direction of a hard
    // step.
    std::stable_sort(
        g.keys.begin(), g.keys.end(),
        [](const Gradient::Key& a, const Gradient::Key& b) { return a.time < b.time; });
    v = std::move(g);
    return true;
}

nlohmann::json FieldTraits<Gradient>::Write(const Gradient& v) {
    // Starts as an array so that a gradient without keys is written as [] and not as null, which
    // ReadValue would refuse.
    nlohmann::json a = nlohmann::json::array();
    for (const auto& k : v.keys) a.push_back({k.time, k.color.r, k.color.g, k.color.b, k.color.a});
    return a;
}

// An object with both "min" and "max" means two colours; anything else is left to the Color
// reader, which also sets the error.
bool FieldTraits<MinMaxGradient>::Read(MinMaxGradient& v, const nlohmann::json& j,
                                       FieldContext& ctx, std::string& err) {
    MinMaxGradient out;
    if (j.is_object() && j.contains("min") && j.contains("max")) {
        out.twoColors = true;
        if (!FieldTraits<Color>::Read(out.colorMin, j["min"], ctx, err) ||
            !FieldTraits<Color>::Read(out.colorMax, j["max"], ctx, err))
            return false;
    } else if (!FieldTraits<Color>::Read(out.colorMax, j, ctx, err)) {
        return false;
    }
    v = out;
    return true;
}

nlohmann::json FieldTraits<MinMaxGradient>::Write(const MinMaxGradient& v) {
    if (!v.twoColors) return FieldTraits<Color>::Write(v.colorMax);
    return {{"min", FieldTraits<Color>::Write(v.colorMin)},
            {"max", FieldTraits<Color>::Write(v.colorMax)}};
}

}  // namespace engine
