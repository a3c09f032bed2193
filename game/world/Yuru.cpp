// The pedestrian's route step.
#include "game/world/Yuru.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/common/WaypointFollower.h"

namespace game {

void Yuru::onFirstFrame() {
    if (!WaypointFollower::takeAgent(*this, agent, nullptr)) return;
    if (waypoints.empty()) return;
    WaypointFollower::headFor(*agent, waypoints, currentWaypointIndex);
    // The template's walk: a pedestrian on its way always walks, so the flag is set once here.
    if (rs::Animator* animator = object().get<rs::Animator>()) animator->setBool("IsWalking", true);
}

void Yuru::onPhysicsStep() {
    rs::NavAgent* a = agent.get();
    if (!a || waypoints.empty()) return;
    if (WaypointFollower::reachedCurrent(*a)) MoveToNextWaypoint();
}

void Yuru::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    // A removal takes effect at the end of the frame; later physics steps of the same frame
    // must not advance again.
    if (!a || object().isBeingRemoved()) return;
    if (WaypointFollower::advanceIncrementFirst(*a, waypoints, currentWaypointIndex)) object().remove();
}

}  // namespace game
