// Temizlikci: the hired cleaner. He walks his patrol points in a loop and waits
// waitTimeAtWaypoint seconds at each. His "IsWalking" flag is false on the way and true, set
// every frame, while he waits at a point. The staff page switches his object on while he is hired.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class Temizlikci : public rs::Behaviour {
    RS_COMPONENT(Temizlikci)
public:
    std::vector<rs::ObjectRef> waypoints;  // the patrol points, in a loop
    float waitTimeAtWaypoint = 3;          // seconds at each point

    void onFirstFrame() override;
    void onFrame() override;
    void MoveToNextWaypoint();

    int heading() const { return currentWaypointIndex; }

private:
    void setWalking(bool walking);

    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::Animator> animator;
    int currentWaypointIndex = 0;
    float waitTimer = 0;
};

}  // namespace game
