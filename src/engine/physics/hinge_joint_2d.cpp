/*
 * Reads a hinge's angle limits, measures its turn since it was enabled, and registers it with the
 * physics world while enabled.
 */
#include "engine/physics/hinge_joint_2d.h"

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

bool FieldTraits<JointAngleLimits2D>::Read(JointAngleLimits2D& v, const nlohmann::json& j,
                                           FieldContext&, std::string& err) {
    // Parsing into a separate value leaves v untouched on failure.
    JointAngleLimits2D out;
    if (!field_detail::ReadNamedFloats(j, {{"min", &out.min}, {"max", &out.max}},
                                       "{\"min\": degrees, \"max\": degrees}", err))
        return false;
    v = out;
    return true;
}

float HingeJoint2D::jointAngle() const {
    float self = transform().eulerAngles().z;
    Rigidbody2D* other = connectedBody.get();
    float base = other ? other->transform().eulerAngles().z : 0.0f;
    // Wrapping hides the 0/360 seam: 10 against a base of 350, with reference 0, is -340, which
    // becomes 20.
    return mathf::DeltaAngle(0, self - base - state_.referenceAngle);
}

void HingeJoint2D::OnEnable() {
    state_.configured = false;
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Register(*this);
}

void HingeJoint2D::OnDisable() {
    // Leaves the world it joined, without asking which one is current.
    if (state_.world) state_.world->Unregister(*this);
}

}  // namespace engine
