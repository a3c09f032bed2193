// Yuru: a pedestrian. Its navigation agent walks the route on the mesh, moving on once the path
// is ready and less than 0.5 m remains; after the last waypoint the pedestrian removes itself.
// While it walks, its Animator (if it has one) shows the walk ("IsWalking"). Without an agent or
// with an empty route it stands where it was placed, is never removed, and nothing is logged.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class Yuru : public rs::Behaviour {
    RS_COMPONENT(Yuru)
public:
    std::vector<rs::ObjectRef> waypoints;  // the route, in order

    void onFirstFrame() override;
    void onPhysicsStep() override;
    // The route step: index + 1; past the last waypoint the pedestrian is removed, else it
    // heads on.
    void MoveToNextWaypoint();

    int waypointIndex() const { return currentWaypointIndex; }

private:
    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
};

}  // namespace game
