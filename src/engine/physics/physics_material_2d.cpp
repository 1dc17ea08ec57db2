#include "engine/physics/physics_material_2d.h"

namespace engine {

bool FieldTraits<PhysicsMaterial2D>::Read(PhysicsMaterial2D& v, const nlohmann::json& j,
                                          FieldContext&, std::string& err) {
    if (!j.is_object()) {
        err = "expected {\"friction\": f, \"bounciness\": b}";
        return false;
    }
    PhysicsMaterial2D out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        float* target = it.key() == "friction"     ? &out.friction
                        : it.key() == "bounciness" ? &out.bounciness
                                                   : nullptr;
        if (!target) {
            err = "unknown key \"" + it.key() + "\" (expected friction, bounciness)";
            return false;
        }
        if (!field_detail::ReadFloat(it.value(), *target, err)) {
            err = it.key() + ": " + err;
            return false;
        }
    }
    v = out;
    return true;
}

}  // namespace engine
