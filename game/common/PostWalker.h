// The walk of a staff member between his post and an errand: a navigation agent and an
// animation controller on the walker's own object, the destination given only when it changes,
// the "IsWalking" flag, and the yaw-only turn toward something to face.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"

namespace rs {
class GameObject;
}

namespace game {

struct PostWalker {
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::Animator> animator;
    // The destination last given to the agent: giving the same one every frame would plan the
    // path again every frame for nothing.
    bool headingSet = false;
    rs::Vec3 heading{};

    // Heads the agent for `destination` unless it already is; without an agent, does nothing.
    void walkTo(rs::Vec3 destination);
    void setWalking(bool walking);

    // `self` is strictly within `distance` (straight line) of `where`; an empty link is never near.
    static bool isNear(const rs::GameObject& self, const rs::ObjectRef& where, float distance);
    // Turns `self` (yaw only) a slerp step of `dt * turnRate` toward `where`; an empty link or a
    // zero horizontal direction leaves it as it is.
    static void turnToward(rs::GameObject& self, const rs::ObjectRef& where, float dt, float turnRate);
};

}  // namespace game
