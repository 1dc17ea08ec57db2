#pragma once
// A float-to-float curve through keys, cubic (Hermite) between them with each key's in and out
// slopes; before the first and after the last key it holds their values. In scene files:
//   [[0, 0], [1, 2]]                    keys at (time, value), straight lines between them
//   [[0, 0, 0, 0], [1, 1, 2, 0]]        keys with their in and out slopes
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    // Keys joined by straight lines (each key's slopes are those of its two segments).
    static AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    bool operator==(const AnimationCurve&) const;

  private:
    std::vector<Keyframe> keys_;  // sorted by time
};

inline bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
           a.outTangent == b.outTangent;
}

template <>
struct FieldTraits<AnimationCurve> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "AnimationCurve"; }
    static bool Read(AnimationCurve& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        return ReadValue(v, j, err);
    }
    static bool ReadValue(AnimationCurve& v, const nlohmann::json& j, std::string& err);
    static nlohmann::json Write(const AnimationCurve& v);
};

}  // namespace engine
