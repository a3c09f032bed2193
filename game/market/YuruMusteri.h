// YuruMusteri: a market customer's walk in. The customer's own navigation agent walks the entry
// waypoints (the last one is the till); there the customer stops, switches the first-customer
// guide marker on once per saved game, turns to the till's look-at point and then either is
// handed to the hired cashier or waits for the player: walking sound muted, look-at prompt
// armed, "Waiting ..." shown. Attending (the prompt's button) opens the request panel and turns
// the customer to face its target.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/OffScreenMarker.h"

namespace game {

class MusteriBak;
class MusteriUrun;

class YuruMusteri : public rs::Behaviour {
    RS_COMPONENT(YuruMusteri)
public:
    std::vector<rs::ObjectRef> waypoints;   // entry route; its last point is the till
    rs::ObjectRef lookAtTarget;             // faced on arriving at the till (may be empty)
    rs::ObjectRef MusteriUrun;              // the request panel, switched on by attending
    rs::ObjectRef StatusText;               // the 3D "Waiting ..." text object
    rs::Link<rs::OffScreenMarker> TutorialTarget;  // the first-customer guide marker, disabled
    rs::Link<::game::MusteriUrun> casierScript;    // this customer's answers and cashier service
    float turnSpeed = 5;                    // of the turn towards `target`, fraction per second
    rs::ObjectRef target;                   // faced when attended (about the vertical axis)

    void onFirstFrame() override;
    void onPhysicsStep() override;
    // Test-first advance: the next waypoint, or the arrival at the till after the last one.
    void MoveToNextWaypoint();
    // Scene-bound: the attend button.
    void IlgilenMusteri();

    int waypointIndex() const { return currentWaypointIndex; }

private:
    void arriveAtTill();
    rs::Routine TurnToTarget();

    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::Animator> animator;
    rs::Link<rs::AudioSource> YurumeSes;    // the walking sound
    rs::Link<MusteriBak> MusteriScript;     // the look-at prompt
    bool idle = false;  // no agent or animation controller: the customer takes no part
};

}  // namespace game
