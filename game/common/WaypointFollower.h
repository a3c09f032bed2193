// The waypoint follower shared by cars and walkers: a navigation agent on the behaviour's own
// object heads for each waypoint in turn, moving on once its path is ready and less than 0.5
// of distance remains, and the owning class runs its own arrival step after the last one.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

struct WaypointFollower {
    static constexpr float kReachedDistance = 0.5f;

    // The error a car logs when its object has no navigation agent.
    static constexpr const char* kMissingAgentError =
        "Bu script, navigasyon ajanı (NavAgent) olan bir objeye eklenmelidir!";

    // Takes the agent of `self`'s own object into `agent`. Without one, logs `errorLine` (when
    // given) and returns false: the follower then stays idle for good.
    static bool takeAgent(rs::Behaviour& self, rs::Link<rs::NavAgent>& agent, const char* errorLine);

    // Sets the destination to the position of waypoints[index] if it exists and is set.
    static void headFor(rs::NavAgent& agent, const std::vector<rs::ObjectRef>& waypoints, int index);

    // The path is computed and less than 0.5 remains (strictly).
    static bool reachedCurrent(const rs::NavAgent& agent) {
        return !agent.pathPending() && agent.remainingDistanceBelow(kReachedDistance);
    }

    // A follower's physics-step test: the agent exists, is not stopped and has reached its
    // current waypoint.
    static bool dueToAdvance(const rs::NavAgent* agent) {
        return agent && !agent->isStopped() && reachedCurrent(*agent);
    }

    // Increment-first advance: index += 1; returns true when it has passed the last waypoint
    // (the arrival step is due), otherwise heads for the new waypoint.
    static bool advanceIncrementFirst(rs::NavAgent& agent, const std::vector<rs::ObjectRef>& waypoints, int& index);

    // Test-first advance: while a waypoint follows the current one, index += 1 and heads for
    // it; returns true (the arrival step is due) when index is already at the last one.
    static bool advanceTestFirst(rs::NavAgent& agent, const std::vector<rs::ObjectRef>& waypoints, int& index);
};

// The turning wheels of a driving car: each wheel turns about its local right axis by the
// agent's speed times `degreesPerUnit` per physics step.
void spinWheels(const std::vector<rs::ObjectRef>& wheels, const rs::NavAgent& agent, float degreesPerUnit);

}  // namespace game
