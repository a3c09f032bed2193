// YuruMusteriGeri: a market customer's walk out, switched on by the answer (or the cashier).
// The customer's own navigation agent, the same one that walked it in, walks the exit
// waypoints; after the last one the customer's object is removed.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class YuruMusteriGeri : public rs::Behaviour {
    RS_COMPONENT(YuruMusteriGeri)
public:
    std::vector<rs::ObjectRef> waypoints;  // exit route, leading out of the market

    // The first-frame step after the enabling repeats StartON.
    void onFirstFrame() override;
    void onPhysicsStep() override;
    // Frees the agent the till stopped and sets the customer walking.
    void AgentFalse();
    // Heads for the current exit waypoint and unmutes the walking sound.
    void StartON();
    // Test-first advance: the next waypoint, or leaving for good after the last one.
    void MoveToNextWaypoint();

    int waypointIndex() const { return currentWaypointIndex; }

private:
    void leave();

    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::Animator> animator;
    rs::Link<rs::AudioSource> YurumeSes;
    bool ready = false;  // StartON found the agent and the animation controller
    bool gone = false;   // the last waypoint was reached
};

}  // namespace game
