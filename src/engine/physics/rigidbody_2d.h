#pragma once
// A body the physics step moves. Dynamic bodies fall, collide and bounce; kinematic bodies move
// by their velocity (or MovePosition) and push dynamic ones without being pushed; static bodies
// stay put. Any non-static body also makes its colliders (and those of its children) report
// trigger contacts.
#include <cstdint>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/physics/physics_material_2d.h"

namespace engine {

class PhysicsWorld;
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Bits of Rigidbody2D::constraints.
namespace RigidbodyConstraints2D {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1;
inline constexpr int FreezePositionY = 2;
inline constexpr int FreezePosition = 3;
inline constexpr int FreezeRotation = 4;
inline constexpr int FreezeAll = 7;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float drag = 0;  // linear damping, per second
    float angularDrag = 0.05f;
    float gravityScale = 1;
    Vector2 velocity;           // units per second, of the centre of mass
    float angularVelocity = 0;  // degrees per second, counter-clockwise
    int constraints = RigidbodyConstraints2D::None;
    PhysicsMaterial2D sharedMaterial;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    bool freezeRotation() const {
        return (constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    }
    void SetFreezeRotation(bool freeze);

    Vector2 position() const;
    float rotation() const;  // degrees about z

    // Force: applied over the next step. Impulse: changes the velocity now.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The body arrives at `position` in the next step (moving, not teleporting, so it pushes
    // what is in its way when kinematic).
    void MovePosition(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct BodySolverAccess;
    friend class PhysicsWorld;

    // Step state, not copied by Instantiate.
    struct Pending {
        Pending() = default;
        Pending(const Pending&) {}
        Pending& operator=(const Pending&) = delete;
        Vector2 force;
        bool hasMoveTarget = false;
        Vector2 moveTarget;
        // The angle the solver last wrote, kept while nobody else turns the object, so it
        // doesn't drift through Euler conversions.
        uint64_t writtenVersion = 0;
        float angleDeg = 0;
        PhysicsWorld* world = nullptr;  // where the component is registered
    };
    mutable Pending pending_;
};

}  // namespace engine
