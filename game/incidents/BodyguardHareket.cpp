// The bodyguard's chase, capture, return to his post and rest there.
#include "game/incidents/BodyguardHareket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/incidents/Hirsiz.h"

namespace game {

void BodyguardHareket::onFirstFrame() {
    agent = object().get<rs::NavAgent>();
    animator = object().get<rs::Animator>();
    if (!agent) warnOnce("agent", "BodyguardHareket: objede NavAgent yok, koruma yürüyemez");
    if (!animator) warnOnce("animator", "BodyguardHareket: objede Animator yok");
    setWalking(false);
}

void BodyguardHareket::onFrame() {
    if (shouldMove) {
        thief = world().findByTag(kThiefTag);
        if (thief) {
            MoveTowardsThief();
            return;
        }
    }
    ReturnToDefaultPosition();
}

void BodyguardHareket::MoveTowardsThief() {
    rs::GameObject* t = thief.get();
    if (!t) return;
    walkTo(t->position());
    setWalking(true);
    if (rs::distance(object().position(), t->position()) < kReach) {
        setWalking(false);
        CaptureThief();
        shouldMove = false;
        waitTimer = 0;
    }
}

void BodyguardHareket::CaptureThief() {
    rs::GameObject* t = thief.get();
    if (!t) return;
    if (Hirsiz* h = t->get<Hirsiz>()) h->HirsizYakala();
    else warnOnce("no-hirsiz", "BodyguardHareket: \"Hirsiz\" etiketli objede Hirsiz yok, yakalanamadı");
}

void BodyguardHareket::ReturnToDefaultPosition() {
    rs::GameObject* post = defaultPosition.get();
    if (!post) {
        warnOnce("defaultPosition", "BodyguardHareket: defaultPosition yok, koruma yerinde bekliyor");
    } else if (!IsAtDefaultPosition()) {
        walkTo(post->position());
        setWalking(true);
        return;
    }
    setWalking(false);
    LookAt(defaultLookAt);
    if (waitTimer >= waitTimeAtWaypoint) {
        shouldMove = true;
        waitTimer = 0;
    } else {
        waitTimer += time().deltaTime;
    }
}

bool BodyguardHareket::IsAtDefaultPosition() const {
    const rs::GameObject* post = defaultPosition.get();
    return post && rs::distance(object().position(), post->position()) < kReach;
}

void BodyguardHareket::LookAt(const rs::ObjectRef& target) {
    const rs::GameObject* t = target.get();
    if (!t) return;
    rs::Vec3 direction = t->position() - object().position();
    direction.y = 0;
    if (direction.lengthSquared() < 1e-12f) return;  // standing on it: no direction to face
    const rs::Quat goal = rs::Quat::lookRotation(direction);
    object().setRotation(rs::Quat::slerp(object().rotation(), goal, time().deltaTime * kTurnRate));
}

void BodyguardHareket::walkTo(rs::Vec3 destination) {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (headingSet && a->hasDestination() && heading == destination) return;
    if (a->setDestination(destination)) {
        heading = destination;
        headingSet = true;
    }
}

void BodyguardHareket::setWalking(bool walking) {
    if (rs::Animator* anim = animator.get()) anim->setBool("IsWalking", walking);
}

}  // namespace game
