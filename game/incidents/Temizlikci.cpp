// The cleaner's patrol loop.
#include "game/incidents/Temizlikci.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/WaypointFollower.h"

namespace game {

// Sends the cleaner round his waypoints without end. The first frame looks up the two components
// and picks point 0; after that a frame does nothing until the current point is reached, then adds
// up waiting time until it covers waitTimeAtWaypoint and heads for the next point.
void Temizlikci::onFirstFrame() {
    agent = object().get<rs::NavAgent>();
    animator = object().get<rs::Animator>();
    if (!agent) warnOnce("agent", "Temizlikci: objede NavAgent yok, temizlikçi yürüyemez");
    if (!animator) warnOnce("animator", "Temizlikci: objede Animator yok");
    // From -1 the first advance gives (-1 + 1) % n = 0, so the route begins at the first point.
    currentWaypointIndex = -1;
    MoveToNextWaypoint();
}

void Temizlikci::MoveToNextWaypoint() {
    if (waypoints.empty()) return;
    // With 3 points the index runs 0, 1, 2 and then (2 + 1) % 3 = 0. The empty check above keeps
    // the divisor from being zero.
    currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(waypoints.size());
    if (rs::NavAgent* a = agent.get()) WaypointFollower::headFor(*a, waypoints, currentWaypointIndex);
    setWalking(false);
    waitTimer = 0;
}

void Temizlikci::onFrame() {
    const rs::NavAgent* a = agent.get();
    if (!a || !WaypointFollower::reachedCurrent(*a)) return;  // on his way
    if (waitTimer >= waitTimeAtWaypoint) {
        MoveToNextWaypoint();
    } else {
        waitTimer += time().deltaTime;
        setWalking(true);
    }
}

void Temizlikci::setWalking(bool walking) {
    if (rs::Animator* anim = animator.get()) anim->setBool("IsWalking", walking);
}

}  // namespace game
