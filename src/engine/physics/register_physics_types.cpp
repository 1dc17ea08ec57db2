/*
 * Describes each physics component to the type registry as a name plus a list of named member
 * pointers. The four collider shapes are registered with Collider2D as their base type and list
 * just their own members, while Rigidbody2D and HingeJoint2D are registered without a base.
 * Nothing is kept here: all state goes into the registry.
 */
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
    // Where a member ends in an underscore, the name is spelled out without it. That string is
    // what the registry knows the field by, so it can't change as freely as the member.
    r.Register<Collider2D>("Collider2D")
        .FZ_FIELD(Collider2D, isTrigger)
        .Field("offset", &Collider2D::offset_);
    r.Register<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size_);
    r.Register<CircleCollider2D, Collider2D>("CircleCollider2D")
        .Field("radius", &CircleCollider2D::radius_);
    r.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points_);
    // The same members SetGrid fills. The collider's readers take any nonzero cell as solid and
    // missing cells as empty.
    r.Register<TilemapCollider2D, Collider2D>("TilemapCollider2D")
        .Field("width", &TilemapCollider2D::width_)
        .Field("height", &TilemapCollider2D::height_)
        .Field("cells", &TilemapCollider2D::cells_)
        .Field("cellSize", &TilemapCollider2D::cellSize_)
        .Field("origin", &TilemapCollider2D::origin_);
    r.Register<Rigidbody2D>("Rigidbody2D")
        .FZ_FIELD(Rigidbody2D, bodyType)
        .FZ_FIELD(Rigidbody2D, mass)
        .FZ_FIELD(Rigidbody2D, drag)
        .FZ_FIELD(Rigidbody2D, angularDrag)
        .FZ_FIELD(Rigidbody2D, gravityScale)
        .FZ_FIELD(Rigidbody2D, velocity)
        .FZ_FIELD(Rigidbody2D, angularVelocity)
        .FZ_FIELD(Rigidbody2D, constraints)
        .FZ_FIELD(Rigidbody2D, sharedMaterial);
    r.Register<HingeJoint2D>("HingeJoint2D")
        .FZ_FIELD(HingeJoint2D, connectedBody)
        .FZ_FIELD(HingeJoint2D, anchor)
        .FZ_FIELD(HingeJoint2D, connectedAnchor)
        .FZ_FIELD(HingeJoint2D, autoConfigureConnectedAnchor)
        .FZ_FIELD(HingeJoint2D, useLimits)
        .FZ_FIELD(HingeJoint2D, limits);
}

}  // namespace engine
