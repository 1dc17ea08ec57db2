#pragma once
// Pins a point of this object's Rigidbody2D to a point of another body, or to a fixed point in
// the world, leaving it free to turn about that point (within limits when asked).
#include <nlohmann/json.hpp>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/field_traits.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Degrees, relative to the angle between the bodies when the joint was enabled.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
    bool operator==(const JointAngleLimits2D&) const = default;
};

template <>
struct FieldTraits<JointAngleLimits2D> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "JointAngleLimits2D"; }
    static bool Read(JointAngleLimits2D& v, const nlohmann::json& j, FieldContext&,
                     std::string& err);
    static nlohmann::json Write(const JointAngleLimits2D& v) {
        return {{"min", v.min}, {"max", v.max}};
    }
};

class HingeJoint2D : public Component {
  public:
    // The other body; none pins the joint to `connectedAnchor` in world space.
    Ref<Rigidbody2D> connectedBody;
    Vector2 anchor;           // in this object's local space
    Vector2 connectedAnchor;  // in the connected body's local space, or world space without one
    // Place `connectedAnchor` where `anchor` is when the joint is enabled.
    bool autoConfigureConnectedAnchor = true;
    bool useLimits = false;
    JointAngleLimits2D limits;

    // The current angle of this body relative to the connected one, minus the angle at enable.
    float jointAngle() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct BodySolverAccess;
    friend class PhysicsWorld;
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) = delete;
        bool configured = false;
        float referenceAngle = 0;       // degrees
        PhysicsWorld* world = nullptr;  // where the component is registered
    };
    mutable State state_;
};

}  // namespace engine
