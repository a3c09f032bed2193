// Registers the physics components (colliders and rigid bodies) and their scene fields with the
// type registry. Safe to call more than once.
#pragma once

namespace rs {

void registerPhysicsTypes();

}  // namespace rs
