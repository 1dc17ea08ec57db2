#include "engine/physics/register_physics_types.h"

#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tilemap_collider_2d.h"

namespace engine {

void RegisterPhysicsTypes() {
    // Registering again replaces the same declarations, so repeated calls change nothing.
    TypeRegistry& r = TypeRegistry::Get();
    r.Register<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset_);
    r.Register<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size_);
    r.Register<CircleCollider2D, Collider2D>("CircleCollider2D")
        .Field("radius", &CircleCollider2D::radius_);
    r.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points_);
    r.Register<TilemapCollider2D, Collider2D>("TilemapCollider2D")
        .Field("width", &TilemapCollider2D::width_)
        .Field("height", &TilemapCollider2D::height_)
        .Field("cells", &TilemapCollider2D::cells_)
        .Field("cellSize", &TilemapCollider2D::cellSize_)
        .Field("origin", &TilemapCollider2D::origin_);
    r.Register<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("velocity", &Rigidbody2D::velocity)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity)
        .Field("constraints", &Rigidbody2D::constraints)
        .Field("sharedMaterial", &Rigidbody2D::sharedMaterial);
    r.Register<HingeJoint2D>("HingeJoint2D")
        .Field("connectedBody", &HingeJoint2D::connectedBody)
        .Field("anchor", &HingeJoint2D::anchor)
        .Field("connectedAnchor", &HingeJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor)
        .Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits);
}

}  // namespace engine
