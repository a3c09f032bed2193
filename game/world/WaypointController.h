// WaypointController: a traffic car. Its navigation agent drives the route on the mesh (first to
// waypoint 0, wherever the spawner put the car), moving on once the path is ready and less than
// 0.5 m remains; after the last waypoint the car removes itself. Its wheels turn by the agent's
// speed at every physics step, however slowly it moves. Without an agent it logs an error and
// stands; with an empty route it neither drives nor turns its wheels. Neither is ever removed.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class WaypointController : public rs::Behaviour {
    RS_COMPONENT(WaypointController)
public:
    std::vector<rs::ObjectRef> waypoints;    // the route, in order
    std::vector<rs::ObjectRef> wheelMeshes;  // the wheel objects

    void onFirstFrame() override;
    void onPhysicsStep() override;
    // The route step: index + 1; past the last waypoint the car is removed, else it heads on.
    void MoveToNextWaypoint();
    // The wheel step: every wheel turns about its local right axis by speed x 2 degrees.
    void RotateWheels();

    int waypointIndex() const { return currentWaypointIndex; }

private:
    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    float wheelRotationSpeed = 2;  // degrees per unit of speed per physics step
};

}  // namespace game
