// BodyguardHareket: a hired bodyguard. While ready he chases any thief about (found by the tag
// "Hirsiz" every frame) and catches him within 1 m; then he walks back to his post, turns to
// face defaultLookAt and rests there 5 s before he chases again. The staff page switches his
// object on while he is hired; he acts only while it is on.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"
#include "game/common/PostWalker.h"

namespace game {

class BodyguardHareket : public rs::Behaviour {
    RS_COMPONENT(BodyguardHareket)
public:
    rs::ObjectRef defaultPosition;  // his post
    rs::ObjectRef defaultLookAt;    // what he faces at his post
    bool shouldMove = true;         // ready: he chases a thief he finds

    static constexpr const char* kThiefTag = "Hirsiz";
    // Within this straight-line distance (strictly) he catches the thief / stands at his post.
    static constexpr float kReach = 1;
    // The turn at the post: slerp factor per second of frame time.
    static constexpr float kTurnRate = 5;

    void onFirstFrame() override;
    void onFrame() override;

    void MoveTowardsThief();
    void CaptureThief();
    void ReturnToDefaultPosition();
    bool IsAtDefaultPosition() const;
    void LookAt(const rs::ObjectRef& target);

    float rested() const { return waitTimer; }

private:
    PostWalker walker;
    rs::ObjectRef thief;  // the thief found in this frame
    float waitTimeAtWaypoint = 5;  // seconds at the post after a capture
    float waitTimer = 0;
};

}  // namespace game
