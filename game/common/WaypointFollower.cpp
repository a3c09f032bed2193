/*
 * Steps an agent along a waypoint list whose index the caller owns. The caller takes the agent,
 * heads for a first waypoint and calls an advance function at each one reached; true means the
 * route is over.
 */
#include "game/common/WaypointFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

bool WaypointFollower::takeAgent(rs::Behaviour& self, rs::Link<rs::NavAgent>& agent, const char* errorLine) {
    agent = self.object().get<rs::NavAgent>();
    if (agent) return true;
    if (errorLine) rs::log::error(errorLine);
    return false;
}

void WaypointFollower::headFor(rs::NavAgent& agent, const std::vector<rs::ObjectRef>& waypoints, int index) {
    if (index < 0 || index >= static_cast<int>(waypoints.size())) return;
    if (rs::GameObject* w = waypoints[static_cast<std::size_t>(index)].get()) agent.setDestination(w->position());
}

bool WaypointFollower::advanceIncrementFirst(rs::NavAgent& agent, const std::vector<rs::ObjectRef>& waypoints, int& index) {
    // With 3 waypoints, index 2 becomes 3 and the result is true; a further call makes it 4 and is
    // true again.
    ++index;
    if (index < static_cast<int>(waypoints.size())) {
        headFor(agent, waypoints, index);
        return false;
    }
    return true;
}

bool WaypointFollower::advanceTestFirst(rs::NavAgent& agent, const std::vector<rs::ObjectRef>& waypoints, int& index) {
    // The cast comes before the subtraction, so an empty list gives -1 instead of a wrapped
    // unsigned value.
    if (index < static_cast<int>(waypoints.size()) - 1) {
        ++index;
        headFor(agent, waypoints, index);
        return false;
    }
    return true;
}

void spinWheels(const std::vector<rs::ObjectRef>& wheels, const rs::NavAgent& agent, float degreesPerUnit) {
    const float turn = agent.velocity().length() * degreesPerUnit;
    for (const auto& w : wheels)
        if (rs::GameObject* wheel = w.get()) wheel->rotateLocal({1, 0, 0}, turn);
}

}  // namespace game
