// Rigidbody component: velocity and pushes kept on the component, so they survive switching
// between kinematic and free; the physics world reads and writes them at each step.
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace rs {

Rigidbody::~Rigidbody() {
    if (physics_) physics_->removeBody(*this);
}

void Rigidbody::setVelocity(Vec3 v) { velocity_ = v; }

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        case ForceMode::Impulse: velocity_ += force / m; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    if (kinematic) {
        velocity_ = {};
        pendingForce_ = {};
    }
    if (physics_) physics_->bodyChanged(*this);
}

void Rigidbody::componentLive(bool live) {
    if (live) {
        if (!physics_)
            if (PhysicsWorld* p = world().system<PhysicsWorld>()) p->addBody(*this);
    } else if (physics_) {
        physics_->removeBody(*this);
    }
}

void Rigidbody::componentRemoved() {
    if (physics_) physics_->removeBody(*this);
}

}  // namespace rs
