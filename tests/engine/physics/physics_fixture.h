/*
 * Gives physics tests a common base. GoogleTest builds a new fixture for each test, so each one
 * starts with its own Runtime. Box, Circle and Polygon go through Object, which places, turns and
 * scales the object and sets its layer before the collider is added; the shape is set last. They
 * return the collider, from which a test reaches the object to add bodies or joints.
 */
#pragma once
// A headless runtime with the physics types registered, and one-line builders for collider
// objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tilemap_collider_2d.h"
#include "engine/scene/runtime.h"

namespace engine::testing {

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() { RegisterPhysicsTypes(); }

    // The angle is in degrees about z. Objects land on "Collide" unless told otherwise, so queries
    // masked to that layer find them; a null layer leaves the object on the one it was created
    // with.
    static GameObject* Object(const std::string& name, Vector2 position, float angle = 0,
                              Vector2 scale = {1, 1}, const char* layer = "Collide") {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles({0, 0, angle});
        go->transform().SetLocalScale({scale.x, scale.y, 1});
        if (layer) go->SetLayer(Layers::NameToLayer(layer));
        return go;
    }
    static BoxCollider2D* Box(const std::string& name, Vector2 position, Vector2 size = {1, 1},
                              float angle = 0, Vector2 scale = {1, 1}) {
        auto* box = Object(name, position, angle, scale)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    static CircleCollider2D* Circle(const std::string& name, Vector2 position, float radius) {
        auto* c = Object(name, position)->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    static PolygonCollider2D* Polygon(const std::string& name, Vector2 position,
                                      const std::vector<Vector2>& path) {
        auto* p = Object(name, position)->AddComponent<PolygonCollider2D>();
        // The points are relative to the object's position, not world coordinates.
        p->SetPath(0, path);
        return p;
    }
    static LayerMask Mask(const char* layer) { return LayerMask::GetMask({layer}); }

    // As a member it is built before the constructor's body, so types are registered with the
    // runtime already in place.
    Runtime rt;
};

}  // namespace engine::testing
