// A customer's walk out and its removal at the end of the exit route.
#include "game/market/YuruMusteriGeri.h"

#include "engine/core/GameObject.h"
#include "game/common/WaypointFollower.h"
#include "game/market/MarketWalkers.h"

namespace game {

// Takes the customer along the exit waypoints and removes its object after the last.
// MusteriUrun::sendOut enables the component and calls AgentFalse and StartON; this first frame
// then repeats StartON. Physics steps advance the route once ready is set, until leave ends it.
void YuruMusteriGeri::onFirstFrame() { StartON(); }

// Looks the components up afresh because it runs before StartON has filled the links. Both errors
// share the key "agent", as one message covers both components.
void YuruMusteriGeri::AgentFalse() {
    if (rs::NavAgent* a = object().get<rs::NavAgent>())
        a->setStopped(false);
    else
        errorOnce("agent", kWalkerMissingAgentError);
    if (rs::Animator* anim = object().get<rs::Animator>())
        anim->setBool(kWalkingFlag, true);
    else
        errorOnce("agent", kWalkerMissingAgentError);
}

void YuruMusteriGeri::StartON() {
    rs::GameObject& self = object();
    agent = self.get<rs::NavAgent>();
    animator = self.get<rs::Animator>();
    YurumeSes = self.get<rs::AudioSource>();
    if (!agent || !animator) {
        errorOnce("agent", kWalkerMissingAgentError);
        ready = false;
        return;
    }
    ready = true;
    if (!waypoints.empty()) {
        // Heading for the current index rather than 0 lets StartON run again without sending the
        // customer back to the start.
        WaypointFollower::headFor(*agent, waypoints, currentWaypointIndex);
        animator->setBool(kWalkingFlag, true);
    }
    if (rs::AudioSource* steps = YurumeSes.get()) steps->mute = false;
}

void YuruMusteriGeri::onPhysicsStep() {
    if (!ready || gone || waypoints.empty()) return;
    if (WaypointFollower::dueToAdvance(agent.get())) MoveToNextWaypoint();
}

void YuruMusteriGeri::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (WaypointFollower::advanceTestFirst(*a, waypoints, currentWaypointIndex)) leave();
}

void YuruMusteriGeri::leave() {
    // Set first, so that a physics step arriving after this one cannot start the departure again.
    gone = true;
    if (rs::Animator* anim = animator.get()) anim->setBool(kWalkingFlag, false);
    if (rs::NavAgent* a = agent.get()) a->setStopped(true);
    object().remove();
}

}  // namespace game
