/*
 * Runs the attendant's errand as two states chosen each frame by shouldMove: walk out and wait, or
 * return and stand at the post. The walker drops repeated destinations, so both states can give
 * theirs every frame. Clearing shouldMove after the wait is what starts the way back.
 */
#include "game/forecourt/PompaciYuru.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void PompaciYuru::onFirstFrame() {
    walker.agent = object().get<rs::NavAgent>();
    walker.animator = object().get<rs::Animator>();
    if (!walker.agent) warnOnce("agent", "PompaciYuru: the attendant has no NavAgent; it cannot walk");
    if (!walker.animator) warnOnce("animator", "PompaciYuru: the attendant has no Animator; it is not animated");
    walker.setWalking(false);
}

void PompaciYuru::onFrame() {
    if (shouldMove) MoveToTarget();
    else ReturnToDefaultPosition();
}

void PompaciYuru::MoveToTarget() {
    rs::GameObject* spot = target.get();
    if (!spot) {
        warnOnce("target", "PompaciYuru: target is not set");
        // An unfinished wait is dropped, so a later one counts from zero.
        waitTimer = 0;
        return;
    }
    walker.walkTo(spot->position());
    walker.setWalking(true);
    // Overrides the walking flag set just above, so the frame ends with it off once the spot is
    // near.
    if (PostWalker::isNear(object(), target, kNearDistance)) {
        walker.setWalking(false);
        LookAt(lookAtTarget);
        // Time adds up only while near: with a 5 s wait and 0.02 s frames, about 250 such frames
        // end it.
        waitTimer += time().deltaTime;
        if (waitTimer >= waitTimeAtWaypoint) {
            shouldMove = false;
            waitTimer = 0;
        }
    }
}

void PompaciYuru::ReturnToDefaultPosition() {
    if (!defaultPosition) warnOnce("defaultPosition", "PompaciYuru: defaultPosition is not set");
    // A missing post is treated like having arrived: the walking flag goes off, and the turn does
    // nothing on an empty link.
    if (!defaultPosition || IsAtDefaultPosition()) {
        walker.setWalking(false);
        LookAt(defaultPosition);
        return;
    }
    walker.walkTo(defaultPosition->position());
    walker.setWalking(true);
}

bool PompaciYuru::IsAtDefaultPosition() const { return PostWalker::isNear(object(), defaultPosition, kNearDistance); }

void PompaciYuru::LookAt(const rs::ObjectRef& where) {
    PostWalker::turnToward(object(), where, time().deltaTime, kTurnRate);
}

}  // namespace game
