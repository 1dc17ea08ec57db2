/*
 * Parses into a material that starts at the defaults and copies it to v only on success, so a
 * failed read leaves v as it was.
 */
#include "engine/physics/physics_material_2d.h"

namespace engine {

bool FieldTraits<PhysicsMaterial2D>::Read(PhysicsMaterial2D& v, const nlohmann::json& j,
                                          FieldContext&, std::string& err) {
    PhysicsMaterial2D out;
    if (!field_detail::ReadNamedFloats(
            j, {{"friction", &out.friction}, {"bounciness", &out.bounciness}},
            "{\"friction\": f, \"bounciness\": b}", err))
        return false;
    v = out;
    return true;
}

}  // namespace engine
