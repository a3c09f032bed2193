// BenzinligeGelenAraba: the arriving fuel customer's car. It drives its approach waypoints to
// the pump, then stops, shows its status text and hands over to the pump's nozzle prompt; or,
// when the pump's attendant key is set, sends the attendant out and is hung up and paid 10 s
// after arriving, without the player (ExampleCoroutine).
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavAgent.h"
#include "game/forecourt/PompaciYuru.h"

namespace game {

class PompayaBak;
class PompayiCek;

class BenzinligeGelenAraba : public rs::Behaviour {
    RS_COMPONENT(BenzinligeGelenAraba)
public:
    std::vector<rs::ObjectRef> waypoints;  // approach route; the last is the stop at the pump
    std::vector<rs::ObjectRef> wheelMeshes;
    rs::ObjectRef DurumTexti;              // status text object, switched on at the stop
    rs::Link<PompayaBak> scriptPompa;      // the pump's nozzle prompt, enabled at the stop
    rs::ObjectRef PompayiCekGameobject;    // the car's hang-up point (attendant path)
    rs::Link<PompayiCek> PompayiCekScript; // the car's hang-up prompt (attendant path)
    rs::Link<PompaciYuru> scriptPompaci;   // the pump attendant (attendant path)
    int PompaciSayi = 0;                   // 1..4 picks the attendant key; anything else: none

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void MoveToNextWaypoint();
    void RotateWheels();

    bool hasArrived() const { return hasReachedFinalWaypoint; }
    bool attendantSent() const { return isActionCompleted; }

    // Seconds from the arrival on the attendant path to the hang-up and payment.
    static constexpr float kAttendantServeSeconds = 10;

private:
    void arrive();
    // The attendant sequence: send the attendant out, wait, then hang up and pay.
    rs::Routine ExampleCoroutine();

    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::AudioSource> audioSource;
    float wheelRotationSpeed = 2;
    bool hasReachedFinalWaypoint = false;
    bool isActionCompleted = false;
    bool idle = false;  // no agent: the follower does nothing for good
};

}  // namespace game
