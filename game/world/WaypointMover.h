// WaypointMover: moves its object straight at its waypoints, without the navigation mesh, round
// a closed loop for ever: within 1 m of the current waypoint it heads for the next (the first
// again after the last), moving `speed` metres per second and turning towards the direction of
// travel by the fraction speed x frame time each frame.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class WaypointMover : public rs::Behaviour {
    RS_COMPONENT(WaypointMover)
public:
    static constexpr float kSwitchDistance = 1;  // metres

    float speed = 3;                       // metres per second, and the turn rate
    std::vector<rs::ObjectRef> waypoints;  // the loop

    void onFrame() override;
    // One frame of movement towards `targetPosition`.
    void MoveTowardsWaypoint(rs::Vec3 targetPosition);

    int waypointIndex() const { return currentWaypointIndex; }

private:
    int currentWaypointIndex = 0;
};

}  // namespace game
