// Rigidbody: makes its object a simulated body. Kinematic, it follows its object's transform and
// its colliders move with it like any other; free, the physics world moves it (gravity, forces,
// contacts with solid colliders) and writes its pose back to the object after every step. A free
// body's shape is the first live collider on its own object; without one it still falls and takes
// forces but touches nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class PhysicsWorld;
namespace physics_detail {
struct BodyEntry;
}

enum class ForceMode {
    Force,           // newtons, applied over the next physics step only (dv = F / mass * dt)
    Impulse,         // newton-seconds, changes the velocity at once (dv = J / mass)
    VelocityChange,  // metres per second, added to the velocity at once, whatever the mass
};

class Rigidbody : public Component {
    RS_COMPONENT(Rigidbody)

public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;   // kilograms; values below 0.0001 count as 0.0001
    float drag = 0;   // per second: each step the velocity loses drag * dt of itself

    ~Rigidbody() override;

    // Metres per second in world space. A kinematic body keeps what was last set.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    // Pushes a free body; a kinematic body ignores pushes.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Switches between kinematic and free. Going kinematic drops the velocity and pending force.
    void setKinematic(bool kinematic);

protected:
    void componentLive(bool live) override;
    void componentRemoved() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    physics_detail::BodyEntry* entry_ = nullptr;
    Vec3 velocity_{};
    Vec3 pendingForce_{};
};

}  // namespace rs
