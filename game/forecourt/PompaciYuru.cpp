#include "game/forecourt/PompaciYuru.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
rs::Vec3 flat(rs::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void PompaciYuru::onFirstFrame() {
    agent = object().get<rs::NavAgent>();
    animator = object().get<rs::Animator>();
    if (!agent) warnOnce("agent", "PompaciYuru: the attendant has no NavAgent; it cannot walk");
    if (!animator) warnOnce("animator", "PompaciYuru: the attendant has no Animator; it is not animated");
    setWalking(false);
}

void PompaciYuru::onFrame() {
    if (shouldMove) MoveToTarget();
    else ReturnToDefaultPosition();
}

void PompaciYuru::MoveToTarget() {
    rs::GameObject* spot = target.get();
    if (!spot) {
        warnOnce("target", "PompaciYuru: target is not set");
        waitTimer = 0;
        return;
    }
    walkTo(spot->position());
    setWalking(true);
    if (rs::distance(object().position(), spot->position()) < kNearDistance) {
        setWalking(false);
        LookAt(lookAtTarget);
        waitTimer += time().deltaTime;
        if (waitTimer >= waitTimeAtWaypoint) {
            shouldMove = false;
            waitTimer = 0;
        }
    }
}

void PompaciYuru::ReturnToDefaultPosition() {
    if (!defaultPosition) warnOnce("defaultPosition", "PompaciYuru: defaultPosition is not set");
    if (!defaultPosition || IsAtDefaultPosition()) {
        setWalking(false);
        LookAt(defaultPosition);
        return;
    }
    walkTo(defaultPosition->position());
    setWalking(true);
}

bool PompaciYuru::IsAtDefaultPosition() const {
    const rs::GameObject* post = defaultPosition.get();
    return post && rs::distance(object().position(), post->position()) < kNearDistance;
}

void PompaciYuru::LookAt(const rs::ObjectRef& where) {
    const rs::GameObject* t = where.get();
    if (!t) return;
    const rs::Vec3 direction = flat(t->position() - object().position());
    if (direction.lengthSquared() < 1e-12f) return;
    const rs::Quat facing = rs::Quat::lookRotation(direction);
    object().setRotation(rs::Quat::slerp(object().rotation(), facing, time().deltaTime * kTurnRate));
}

void PompaciYuru::walkTo(rs::Vec3 destination) {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (headingSet && a->hasDestination() && heading == destination) return;
    if (a->setDestination(destination)) {
        heading = destination;
        headingSet = true;
    }
}

void PompaciYuru::setWalking(bool walking) {
    if (rs::Animator* anim = animator.get()) anim->setBool("IsWalking", walking);
}

}  // namespace game
