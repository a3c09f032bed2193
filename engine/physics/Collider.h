// Colliders: the shapes the physics world knows an object by. A collider is solid or a trigger
// zone; it takes part in the physics world while it is live (enabled, on an object active in the
// hierarchy) and leaves it when it stops being live or is removed. Its object's world position,
// rotation and lossy scale place it; `center` is an offset in the object's local space (scaled
// with it). Shapes are read again at every physics step, so fields may change at any time.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class PhysicsWorld;
namespace physics_detail {
struct ColliderEntry;
}

// Abstract base of every collider shape.
class Collider : public Component {
    RS_COMPONENT(Collider)

public:
    enum class Shape { Box, Sphere, Capsule };

    bool isTrigger = false;  // a zone: reports enter/stay/leave, blocks nothing
    // Rays pass through it (PhysicsWorld::raycast never reports it); it still collides or reports
    // its zone as usual. For zones drawn around something the player looks at, so the zone never
    // stands between the eye and the target.
    bool ignoreRaycast = false;
    Vec3 center{};  // metres, in the object's local space

    Collider();
    ~Collider() override;

    virtual Shape shape() const = 0;
    // World position of the shape's centre (the object's pose applied to `center`).
    Vec3 worldCenter() const;
    // Creation order across the process; trigger events and ties between equal ray hits are
    // ordered by it so that runs repeat exactly.
    std::uint64_t serial() const { return serial_; }

protected:
    void componentLive(bool live) override;
    void componentRemoved() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // the world this collider is registered in, if any
    physics_detail::ColliderEntry* entry_ = nullptr;
    std::uint64_t serial_;
};

// Box of `size` metres (full edge lengths, before the object's scale), centred on `center`.
class BoxCollider : public Collider {
    RS_COMPONENT(BoxCollider)

public:
    Vec3 size{1, 1, 1};
    Shape shape() const override { return Shape::Box; }
};

// Sphere of `radius` metres; the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
    RS_COMPONENT(SphereCollider)

public:
    float radius = 0.5f;
    Shape shape() const override { return Shape::Sphere; }
};

// Capsule along the object's local y axis: `height` is the full length including both caps
// (never less than two radii), `radius` is scaled by the larger of the x and z scales.
class CapsuleCollider : public Collider {
    RS_COMPONENT(CapsuleCollider)

public:
    float radius = 0.5f;
    float height = 2.0f;
    Shape shape() const override { return Shape::Capsule; }
};

}  // namespace rs
