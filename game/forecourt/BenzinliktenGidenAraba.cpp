/*
 * Drives a served car out along its exit route. StartON readies the agent, then frees the pump and
 * its spawner; each physics step afterwards advances the route until the car removes itself.
 */
#include "game/forecourt/BenzinliktenGidenAraba.h"

#include "engine/core/GameObject.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/BenzinSpawner.h"
#include "game/forecourt/PompayaBak.h"

namespace game {

bool BenzinliktenGidenAraba::setOff() {
    if (!WaypointFollower::takeAgent(*this, agent, WaypointFollower::kMissingAgentError)) return false;
    if (!waypoints.empty()) WaypointFollower::headFor(*agent, waypoints, 0);
    audioSource = object().get<rs::AudioSource>();
    // The arriving behaviour stops the agent at the pump; without this the car would have a route
    // but stand still.
    agent->setStopped(false);
    return true;
}

void BenzinliktenGidenAraba::StartON() {
    // Without an agent the car cannot leave, so the pump stays taken and its spawner is not
    // re-armed.
    if (!setOff()) return;
    if (PompayaBak* prompt = script.get()) {
        prompt->PompaOK = false;
        prompt->setEnabled(false);
    }
    // Sets the flag directly, so unlike SetSpawnActive it draws no new interval.
    if (BenzinSpawner* spawner = script2.get()) spawner->canSpawn = true;
}

void BenzinliktenGidenAraba::onFirstFrame() { setOff(); }

void BenzinliktenGidenAraba::onPhysicsStep() {
    rs::NavAgent* a = agent.get();
    if (!a || waypoints.empty()) return;
    if (WaypointFollower::reachedCurrent(*a)) MoveToNextWaypoint();
    if (a->velocity().length() > 0.1f) RotateWheels();
}

void BenzinliktenGidenAraba::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    // A removal already asked for must not advance the index or be asked for again.
    if (!a || object().isBeingRemoved()) return;
    if (WaypointFollower::advanceIncrementFirst(*a, waypoints, currentWaypointIndex)) object().remove();
}

void BenzinliktenGidenAraba::RotateWheels() {
    if (rs::NavAgent* a = agent.get()) spinWheels(wheelMeshes, *a, wheelRotationSpeed);
}

}  // namespace game
