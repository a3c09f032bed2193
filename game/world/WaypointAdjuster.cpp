// Dropping a waypoint onto the ground below it.
#include "game/world/WaypointAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

// Runs the drop once as the object starts; the same method is also bound as a scene operation, so
// it can run again later.
void WaypointAdjuster::onFirstFrame() { AdjustHeight(); }

void WaypointAdjuster::AdjustHeight() {
    rs::GameObject& o = object();
    const rs::PhysicsWorld* physics = world().system<rs::PhysicsWorld>();
    // Without a physics world the result is an empty optional, which takes the same path as a ray
    // that meets nothing.
    const auto hit = physics ? physics->raycast(o.position(), {0, -1, 0}, rayDistance) : std::nullopt;
    if (!hit) {
        rs::log::warn(kNoGroundWarning);
        return;
    }
    // With the default offset, ground hit at y = 2 puts the object at y = 2.5.
    o.setPosition(hit->point + rs::Vec3{0, heightOffset, 0});
}

}  // namespace game
