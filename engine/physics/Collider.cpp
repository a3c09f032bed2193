// Collider components: joining and leaving the physics world as their live state changes.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace rs {

namespace {
std::uint64_t nextColliderSerial = 1;  // main thread only, like every component
}

Collider::Collider() : serial_(nextColliderSerial++) {}

Collider::~Collider() {
    // Normally gone already (removal switches the object off first); never report from here,
    // the derived parts of this collider no longer exist.
    if (physics_) physics_->removeCollider(*this, false);
}

Vec3 Collider::worldCenter() const {
    const GameObject& o = object();
    return o.position() + o.rotation().rotate(Vec3::scale(o.lossyScale(), center));
}

void Collider::componentLive(bool live) {
    if (live) {
        if (!physics_)
            if (PhysicsWorld* p = world().system<PhysicsWorld>()) p->addCollider(*this);
    } else if (physics_) {
        physics_->removeCollider(*this, true);
    }
}

void Collider::componentRemoved() {
    if (physics_) physics_->removeCollider(*this, true);
}

}  // namespace rs
