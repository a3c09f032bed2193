// BenzinliktenGidenAraba: the leaving fuel customer's car. Enabled by the payment, it frees the
// pump, re-arms the pump's spawner and drives the exit route; the car removes itself at the end.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class PompayaBak;
class BenzinSpawner;

class BenzinliktenGidenAraba : public rs::Behaviour {
    RS_COMPONENT(BenzinliktenGidenAraba)
public:
    std::vector<rs::ObjectRef> waypoints;  // exit route; the car is removed at its last waypoint
    std::vector<rs::ObjectRef> wheelMeshes;
    rs::Link<PompayaBak> script;            // the pump's nozzle prompt, reset here
    rs::Link<BenzinSpawner> script2;        // the pump's spawner, re-armed here

    void onFirstFrame() override;
    void onPhysicsStep() override;
    // Sends the car on its exit route and frees the pump (called by the payment).
    void StartON();
    void MoveToNextWaypoint();
    void RotateWheels();

private:
    bool setOff();  // steps 1 to 4 of StartON; false without an agent

    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::AudioSource> audioSource;
    float wheelRotationSpeed = 2;
};

}  // namespace game
