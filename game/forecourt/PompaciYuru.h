// PompaciYuru: the pump attendant. When a car sends it out (shouldMove), it walks from its post
// to a spot by the pump, stands there facing its look target for waitTimeAtWaypoint seconds and
// walks back. The car pays on its own clock (BenzinligeGelenAraba's attendant sequence); the
// attendant's errand is independent of it.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"
#include "game/common/PostWalker.h"

namespace game {

class PompaciYuru : public rs::Behaviour {
    RS_COMPONENT(PompaciYuru)
public:
    rs::ObjectRef target;           // the spot by the pump to walk to
    rs::ObjectRef defaultPosition;  // the attendant's post
    rs::ObjectRef lookAtTarget;     // what it faces while it waits at the pump
    float waitTimeAtWaypoint = 5;   // seconds at the pump
    bool shouldMove = false;        // set by the car's attendant sequence; cleared after the wait

    // Within this straight-line distance (strictly) the attendant counts as there.
    static constexpr float kNearDistance = 1;
    // Turning speed: the share of the remaining turn taken per second.
    static constexpr float kTurnRate = 5;

    void onFirstFrame() override;
    void onFrame() override;

    void MoveToTarget();             // the walk-out step
    void ReturnToDefaultPosition();  // the return step
    // Turns (yaw only) a step toward `where`; a zero horizontal direction leaves it as it is.
    void LookAt(const rs::ObjectRef& where);
    bool IsAtDefaultPosition() const;

    float waited() const { return waitTimer; }

private:
    PostWalker walker;
    float waitTimer = 0;
};

}  // namespace game
