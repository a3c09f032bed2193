/*
 * Drives a car through two routes with one set of waypoint fields. The physics step advances the
 * route; its first end starts the stay, whose routine loads the exit route into the same fields.
 * The second end is picked up by onFrame, which re-arms the spawner and removes the car. The flags
 * hasReachedFinalWaypoint and onExitRoute together tell the two ends apart.
 */
#include "game/forecourt/ServiceBayCar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/ChargingArabaSpawn.h"
#include "game/forecourt/ServicePayout.h"

namespace game {

void ServiceBayCar::onFirstFrame() {
    if (!WaypointFollower::takeAgent(*this, agent, WaypointFollower::kMissingAgentError)) {
        idle = true;
        return;
    }
    WaypointFollower::headFor(*agent, waypoints, currentWaypointIndex);
    audioSource = object().get<rs::AudioSource>();
    stopBayEffects();
}

void ServiceBayCar::onPhysicsStep() {
    if (idle || waypoints.empty() || hasReachedFinalWaypoint) return;
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (!isWaiting && WaypointFollower::reachedCurrent(*a)) MoveToNextWaypoint();
    RotateWheels();
}

void ServiceBayCar::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    if (!a || hasReachedFinalWaypoint) return;
    // With three waypoints the index goes 0, 1, 2 and the next call ends the route. The cast to
    // int comes before the subtraction, so an empty route compares 0 with -1 and ends at once
    // instead of wrapping round to a huge size.
    if (currentWaypointIndex < static_cast<int>(waypoints.size()) - 1) {
        ++currentWaypointIndex;
        WaypointFollower::headFor(*a, waypoints, currentWaypointIndex);
        return;
    }
    hasReachedFinalWaypoint = true;
    // At the end of the exit route the car does not stay again: the frame step removes it.
    if (!onExitRoute) arriveAtBay();
}

void ServiceBayCar::RotateWheels() {
    if (rs::NavAgent* a = agent.get()) spinWheels(wheelMeshes, *a, wheelRotationSpeed);
}

void ServiceBayCar::arriveAtBay() {
    if (rs::AudioSource* engineSound = audioSource.get()) engineSound->stop();
    startBayEffects();
    startRoutine(WaitAndMove());
}

rs::Routine ServiceBayCar::WaitAndMove() {
    isWaiting = true;
    co_await rs::waitSeconds(waitTime);

    if (rs::AudioSource* engineSound = audioSource.get()) engineSound->play();
    stopBayEffects();
    // Started, not awaited: the car drives off while the payment marker is still shown.
    startRoutine(ParaVer());
    waypoints = secondaryWaypoints;
    currentWaypointIndex = 0;
    // Must be cleared by the time onExitRoute is set, or onFrame would take the arrival at the bay
    // for the end of the exit and remove the car.
    hasReachedFinalWaypoint = false;
    isWaiting = false;
    onExitRoute = true;
    if (rs::NavAgent* a = agent.get(); a && !waypoints.empty()) WaypointFollower::headFor(*a, waypoints, 0);
}

rs::Routine ServiceBayCar::ParaVer() { return ServicePayout(*this); }

void ServiceBayCar::onFrame() {
    // The isBeingRemoved test keeps a car already on its way out from re-arming the spawner a
    // second time.
    if (!onExitRoute || !hasReachedFinalWaypoint || object().isBeingRemoved()) return;
    if (ChargingArabaSpawn* spawner = script.get()) spawner->canSpawn = true;
    else warnOnce("script", std::string(typeName()) + ": script (the bay's spawner) is not set; the bay sends no more cars");
    stopBayEffects();
    object().remove();
}

}  // namespace game
