// Scene registration of the physics components under their field names.
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"

namespace rs {

void registerPhysicsTypes() {
    // inherits() appends the base's fields, so a second registration would list them twice.
    static bool registered = false;
    if (registered) return;
    registered = true;

    TypeRegistry& r = TypeRegistry::instance();
    r.add<Collider>()
        .field("isTrigger", &Collider::isTrigger)
        .field("ignoreRaycast", &Collider::ignoreRaycast)
        .field("center", &Collider::center);
    r.add<BoxCollider>().inherits("Collider").field("size", &BoxCollider::size);
    r.add<SphereCollider>().inherits("Collider").field("radius", &SphereCollider::radius);
    r.add<CapsuleCollider>()
        .inherits("Collider")
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height);
    r.add<Rigidbody>()
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity)
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag);
}

}  // namespace rs
