// The staff walker's destination, walking flag, nearness test and turn.
#include "game/common/PostWalker.h"

#include "engine/core/GameObject.h"

namespace game {

void PostWalker::walkTo(rs::Vec3 destination) {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    // Callers repeat this every frame; an unchanged spot ends here unless the agent has lost its
    // destination.
    if (headingSet && a->hasDestination() && heading == destination) return;
    // A refused destination is not recorded, so the next call tries it again.
    if (a->setDestination(destination)) {
        heading = destination;
        headingSet = true;
    }
}

void PostWalker::setWalking(bool walking) {
    if (rs::Animator* anim = animator.get()) anim->setBool("IsWalking", walking);
}

bool PostWalker::isNear(const rs::GameObject& self, const rs::ObjectRef& where, float distance) {
    const rs::GameObject* t = where.get();
    return t && rs::distance(self.position(), t->position()) < distance;
}

void PostWalker::turnToward(rs::GameObject& self, const rs::ObjectRef& where, float dt, float turnRate) {
    const rs::GameObject* t = where.get();
    if (!t) return;
    rs::Vec3 direction = t->position() - self.position();
    // Dropping the height difference keeps the turn to yaw only.
    direction.y = 0;
    if (direction.lengthSquared() < 1e-12f) return;  // standing on it: no direction to face
    const rs::Quat facing = rs::Quat::lookRotation(direction);
    // At a rate of 5 and a 0.02 s frame this covers a tenth of the remaining turn, so the turn
    // slows toward its end.
    self.setRotation(rs::Quat::slerp(self.rotation(), facing, dt * turnRate));
}

}  // namespace game
