// The loop mover's frame step.
#include "game/world/WaypointMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

void WaypointMover::onFrame() {
    if (waypoints.empty()) return;
    const int count = static_cast<int>(waypoints.size());
    // The list is public and can shrink between frames, so an index past its end restarts the loop
    // before it is used as a subscript.
    if (currentWaypointIndex >= count) currentWaypointIndex = 0;
    rs::GameObject* current = linked(*this, waypoints[static_cast<std::size_t>(currentWaypointIndex)], "waypoints");
    // An empty link neither moves the object nor advances the index, so the object stands until
    // that link resolves.
    if (current && rs::distance(object().position(), current->position()) < kSwitchDistance) {
        // With three waypoints, index 2 wraps to 0. The link is read again because `current` still
        // points at the waypoint just reached.
        currentWaypointIndex = (currentWaypointIndex + 1) % count;
        current = linked(*this, waypoints[static_cast<std::size_t>(currentWaypointIndex)], "waypoints");
    }
    if (current) MoveTowardsWaypoint(current->position());
}

void WaypointMover::MoveTowardsWaypoint(rs::Vec3 targetPosition) {
    rs::GameObject& o = object();
    const rs::Vec3 offset = targetPosition - o.position();
    const float length = offset.length();
    // Dividing by a length near zero would give a meaningless direction; the zero vector makes the
    // step below leave the position unchanged.
    const rs::Vec3 direction = length < 0.00001f ? rs::Vec3{} : offset / length;
    const float dt = time().deltaTime;
    // At speed 3 and a 0.02 s frame the step is 0.06 m, however far away the target is.
    o.setPosition(o.position() + direction * speed * dt);
    // Standing on the target there is no direction to face; the object keeps its heading.
    if (length >= 0.00001f)
        o.setRotation(rs::Quat::slerp(o.rotation(), rs::Quat::lookRotation(direction), speed * dt));
}

}  // namespace game
