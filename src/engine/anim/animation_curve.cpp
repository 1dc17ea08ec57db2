/*
 * Evaluates curves through time-sorted keys and converts them from and to JSON. Both ways of
 * building a curve sort the keys, since Evaluate finds its segment by binary search. Straight
 * lines have no mode of their own: Polyline sets the slopes so that the cubic between two keys
 * becomes a line.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys may come in any order. Stable sorting keeps keys of equal time as given, so two of them
    // can form a step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return Polyline({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    for (const auto& [t, v] : points) keys.push_back({t, v, 0, 0});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Each segment sets the out slope of its left key and the in slope of its right key. The first
    // key's in slope and the last key's out slope stay 0; Evaluate doesn't use them. Two keys at
    // the same time get slope 0 instead of a division by zero.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        float dt = keys[i + 1].time - keys[i].time;
        float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    AnimationCurve c;
    c.keys_ = std::move(keys);
    return c;
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than t. With t strictly between the end times, that key exists and
    // has one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Hermite weights; slopes are per unit of time, so they are scaled by dt. For the line from
    // (0, 0) to (1, 2) both slopes are 2, and at t = 0.5 the sum is 0 + 0.25 + 1 - 0.25 = 1.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool AnimationCurve::operator==(const AnimationCurve& o) const {
    return keys_ == o.keys_;
}

// A bare number is read as a constant curve. `v` is assigned only on success, so a bad list leaves
// the old curve in place.
bool FieldTraits<AnimationCurve>::ReadValue(AnimationCurve& v, const nlohmann::json& j,
                                            std::string& err) {
    if (j.is_number()) {
        v = AnimationCurve::Constant(j.get<float>());
        return true;
    }
    if (!j.is_array()) {
        err = "expected a curve: a list of [time, value] keys";
        return false;
    }
    bool withTangents = false;
    std::vector<std::pair<float, float>> points;
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        bool ok = k.is_array() && (k.size() == 2 || k.size() == 4);
        for (size_t c = 0; ok && c < k.size(); ++c)
            ok = k[c].is_number() && std::isfinite(k[c].get<double>());
        if (!ok) {
            err = "key " + std::to_string(i) + ": expected [time, value] or [time, value, in, out]";
            return false;
        }
        // The first key decides the form, two or four numbers, and the others must match it.
        if (i > 0 && (k.size() == 4) != withTangents) {
            err = "key " + std::to_string(i) + ": all keys need the same form";
            return false;
        }
        withTangents = k.size() == 4;
        points.emplace_back(k[0].get<float>(), k[1].get<float>());
        if (withTangents)
            keys.push_back(
                {k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
    }
    v = withTangents ? AnimationCurve(std::move(keys)) : AnimationCurve::Polyline(points);
    return true;
}

// Writes the four-number form every time, so slopes survive a round trip.
nlohmann::json FieldTraits<AnimationCurve>::Write(const AnimationCurve& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const Keyframe& k : v.keys()) a.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return a;
}

}  // namespace engine
