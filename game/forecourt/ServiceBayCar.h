// ServiceBayCar: what the customer cars of the charging and wash bays share. The car drives its
// approach route into the bay, stays waitTime seconds with its engine quiet (WaitAndMove), pays
// by itself (ServicePayout) and drives its exit route; at the exit's last waypoint it re-arms
// the bay's spawner and removes itself. ChargingAraba and WashingAraba differ only in their
// payment range and the wash car's animation, sound and water sprays at the bay.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace game {

class ChargingArabaSpawn;

class ServiceBayCar : public rs::Behaviour {
    RS_COMPONENT(ServiceBayCar)
public:
    std::vector<rs::ObjectRef> waypoints;           // the route being driven: the approach, then the exit
    std::vector<rs::ObjectRef> secondaryWaypoints;  // the exit route
    std::vector<rs::ObjectRef> wheelMeshes;
    float waitTime = 10;                  // seconds at the bay
    rs::Link<rs::Label> paraText;         // the two money labels
    rs::Link<rs::Label> paraText2;
    rs::ObjectRef VerilenParaUI;          // the paid-amount marker over the car
    rs::Link<rs::Text3D> VerilenParaText; // the marker's text
    int eklenenPara = 0;                  // the amount of the payment
    rs::Link<rs::AudioSource> buySound;   // the payment sound
    rs::Link<ChargingArabaSpawn> script;  // the bay's spawner, re-armed when the car is removed

    // Seconds the paid-amount marker stays shown.
    static constexpr float kMarkerSeconds = 4;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    // The follower's advance step (test first): the next waypoint, or the end of the route.
    void MoveToNextWaypoint();
    void RotateWheels();

    // Where the car is in its visit.
    bool isWaitingAtBay() const { return isWaiting; }
    bool isOnExitRoute() const { return onExitRoute; }
    bool hasReachedRouteEnd() const { return hasReachedFinalWaypoint; }
    int waypointIndex() const { return currentWaypointIndex; }

    // The inclusive range of the car's payment.
    virtual int payLow() const = 0;
    virtual int payHigh() const = 0;

protected:
    // The wash car's animation, sound and sprays; nothing for the charging car.
    virtual void startBayEffects() {}
    virtual void stopBayEffects() {}

private:
    void arriveAtBay();
    rs::Routine WaitAndMove();
    rs::Routine ParaVer();

    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::AudioSource> audioSource;  // the car's engine sound
    float wheelRotationSpeed = 2;
    bool hasReachedFinalWaypoint = false;
    bool isWaiting = false;
    bool onExitRoute = false;  // the stay is over: the end of this route removes the car
    bool idle = false;         // no agent: the car does nothing for good
};

}  // namespace game
