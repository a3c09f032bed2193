// The traffic car's route and wheel steps.
#include "game/world/WaypointController.h"

#include "engine/core/GameObject.h"
#include "game/common/WaypointFollower.h"

namespace game {

void WaypointController::onFirstFrame() {
    if (!WaypointFollower::takeAgent(*this, agent, WaypointFollower::kMissingAgentError)) return;
    if (!waypoints.empty()) WaypointFollower::headFor(*agent, waypoints, currentWaypointIndex);
}

void WaypointController::onPhysicsStep() {
    rs::NavAgent* a = agent.get();
    if (!a || waypoints.empty()) return;
    if (WaypointFollower::reachedCurrent(*a)) MoveToNextWaypoint();
    RotateWheels();
}

void WaypointController::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    // A removal takes effect at the end of the frame; later physics steps of the same frame
    // must not advance again.
    if (!a || object().isBeingRemoved()) return;
    if (WaypointFollower::advanceIncrementFirst(*a, waypoints, currentWaypointIndex)) object().remove();
}

void WaypointController::RotateWheels() {
    if (rs::NavAgent* a = agent.get()) spinWheels(wheelMeshes, *a, wheelRotationSpeed);
}

}  // namespace game
