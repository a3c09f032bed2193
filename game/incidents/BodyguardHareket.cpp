// The bodyguard's chase, capture, return to his post and rest there.
#include "game/incidents/BodyguardHareket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/incidents/Hirsiz.h"

namespace game {

void BodyguardHareket::onFirstFrame() {
    walker.agent = object().get<rs::NavAgent>();
    walker.animator = object().get<rs::Animator>();
    if (!walker.agent) warnOnce("agent", "BodyguardHareket: objede NavAgent yok, koruma yürüyemez");
    if (!walker.animator) warnOnce("animator", "BodyguardHareket: objede Animator yok");
    walker.setWalking(false);
}

// After a capture, or with no thief about, he takes the same branch and goes back to his post. The
// tag is looked up every frame while he is ready, so a thief who vanishes in mid-chase ends the
// chase at once.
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
    walker.walkTo(t->position());
    walker.setWalking(true);
    if (PostWalker::isNear(object(), thief, kReach)) {
        walker.setWalking(false);
        CaptureThief();
        // Set even when the thief has no Hirsiz component, so he goes back to rest rather than
        // trying again every frame.
        shouldMove = false;
        // The timer also runs while he stands ready at his post, so it is zeroed here to give a
        // full rest after the capture.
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
    // Without a post he counts as standing on it: he rests where he is and still becomes ready
    // again.
    if (!post) {
        warnOnce("defaultPosition", "BodyguardHareket: defaultPosition yok, koruma yerinde bekliyor");
    } else if (!IsAtDefaultPosition()) {
        walker.walkTo(post->position());
        walker.setWalking(true);
        return;
    }
    walker.setWalking(false);
    LookAt(defaultLookAt);
    // Only time at the post counts, as the walk back returns above. The test comes before the
    // addition: from zero, at 0.5 s a frame, the tenth frame fills the 5 s and the eleventh makes
    // him ready.
    if (waitTimer >= waitTimeAtWaypoint) {
        shouldMove = true;
        waitTimer = 0;
    } else {
        waitTimer += time().deltaTime;
    }
}

bool BodyguardHareket::IsAtDefaultPosition() const { return PostWalker::isNear(object(), defaultPosition, kReach); }

void BodyguardHareket::LookAt(const rs::ObjectRef& target) {
    PostWalker::turnToward(object(), target, time().deltaTime, kTurnRate);
}

}  // namespace game
