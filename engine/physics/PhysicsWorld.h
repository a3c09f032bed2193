// The physics module: a world system that owns the collision world (Bullet, kept out of this
// header), places every live collider from its object, moves free rigid bodies, reports trigger
// zones and answers ray, overlap and capsule-move queries.
//
// Each physics step (physicsStep):
//   1. every live collider not carried by a free body is placed from its object (world position,
//      rotation, lossy scale), so colliders move with their objects;
//   2. free rigid bodies are stepped by dt and their poses written back to their objects;
//   3. trigger overlaps are found (real overlaps, contact distance below zero: zone against solid
//      and zone against zone) and delivered after the step to both objects, in collider creation
//      order: Enter on the first step a pair overlaps, Stay on each later step, Leave on the first
//      step it no longer does.
// A collider that stops being live or is removed while inside a zone (or a zone that does so with
// colliders inside) gets its Leave at once, from within the call that switched it off.
// Colliders on the same object, on objects one of which is an ancestor of the other, or attached
// to the same rigid body never report each other and never collide.
//
// Systems take their physics steps in the order they were added: add this one after the systems
// that move objects in their step (navigation), so colliders are placed where those moves left them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace rs {

class Collider;
class CapsuleCollider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;  // valid until that collider is removed
    GameObject* object = nullptr;  // the collider's object
    Vec3 point{};                  // world space, metres
    Vec3 normal{};                 // unit surface normal at the point, facing the ray's origin side
    float distance = 0;            // metres from the origin along the (normalised) direction
};

class PhysicsWorld : public WorldSystem {
public:
    // Registers the colliders and rigid bodies that are already live in `world`; later ones
    // register themselves when they become live. The world owns this system and outlives it.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void physicsStep(float dt) override;

    // The closest collider a ray enters within maxDistance metres (a hit at exactly maxDistance
    // counts), trigger zones included, colliders marked `ignoreRaycast` never. Colliders that
    // contain the origin are not hit. The
    // direction need not be unit length; a zero direction or a negative distance hits nothing.
    // Sees colliders where the last physics step placed them. Allocation-free.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    // True when an upright capsule (`height` metres tall including its caps, `radius` metres)
    // centred on `center` overlaps any solid (non-trigger) collider.
    bool overlapsSolid(Vec3 center, float radius, float height) const;
    // The same test, naming the first solid collider found (nullptr: none), and leaving out the
    // colliders of `except`'s hierarchy (a body asking whether it would fit somewhere else).
    Collider* solidOverlap(Vec3 center, float radius, float height, const GameObject* except = nullptr) const;

    // The first solid collider an upright capsule (as for overlapsSolid) meets moving its centre
    // in a straight line from `from` to `to`, leaving out `except`'s hierarchy; nullptr: none.
    Collider* sweepCapsule(Vec3 from, Vec3 to, float radius, float height, const GameObject* except = nullptr) const;

    // Moves `capsule` (as placed by its object now) by `desiredDelta` metres, sliding along solid
    // colliders other than its own (and those of its object's hierarchy), and returns the delta it
    // can actually make. The object is not moved; the caller applies the returned delta. When
    // `blocker` is given it is set to the first collider the capsule met on the way (or nullptr).
    Vec3 moveCapsule(const CapsuleCollider& capsule, Vec3 desiredDelta, Collider** blocker = nullptr);

    // Places every collider not carried by a free body from its object now (step 1 above).
    void syncTransforms();

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g) { gravity_ = g; }  // metres per second squared; default (0, -9.81, 0)

    // Colliders currently in the world (for tests and diagnostics).
    std::size_t colliderCount() const;
    // Rays cast so far, and (while the world's profiling is on) the wall-clock seconds they took.
    std::uint64_t rayCount() const { return rays_; }
    double raySeconds() const { return raySeconds_; }

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    std::optional<RaycastHit> castRay(Vec3 origin, Vec3 direction, float maxDistance) const;
    void addCollider(Collider& c);
    // `notify`: deliver Leave for the zones it was in (false while the collider is being destroyed).
    void removeCollider(Collider& c, bool notify);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void bodyChanged(Rigidbody& b);

    World& world_;
    Vec3 gravity_{0, -9.81f, 0};
    mutable std::uint64_t rays_ = 0;
    mutable double raySeconds_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rs
