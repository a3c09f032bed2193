// NavAgent: joins and leaves its world's NavWorld as it goes live; the rest is done there.
#include "engine/nav/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace rs {

// Forwards an agent's calls to the NavWorld it has joined, and answers without one when nav_ is
// null. The NavWorld sets and clears nav_ itself in join() and leave(), so leaving twice does
// nothing.
NavAgent::~NavAgent() {
    if (nav_) nav_->leave(*this);
}

void NavAgent::componentLive(bool live) {
    if (!live) {
        if (nav_) nav_->leave(*this);
        return;
    }
    if (NavWorld* nav = world().system<NavWorld>()) {
        nav->join(*this);
    } else if (!warnedOffMesh_) {
        warnedOffMesh_ = true;
        log::warn("NavAgent on " + object().path() + ": the world has no navigation; it stays put");
    }
}

void NavAgent::componentRemoved() {
    if (nav_) nav_->leave(*this);
}

bool NavAgent::setDestination(Vec3 target) { return nav_ ? nav_->setDestination(*this, target) : false; }

void NavAgent::setStopped(bool stopped) {
    if (stopped_ == stopped) return;
    // The NavWorld writes stopped_ itself, as it must also take the agent out of its crowd.
    if (nav_) nav_->setStopped(*this, stopped);
    else stopped_ = stopped;
}

bool NavAgent::warp(Vec3 p) { return nav_ ? nav_->warp(*this, p) : false; }

bool NavAgent::remainingDistanceBelow(float metres) const {
    // The bound is never more than the real distance, so reaching `metres` settles the answer
    // without measuring the path.
    if (remainingStale_ && nav_ && nav_->remainingAtLeast(*this) >= metres) return false;
    return remainingDistance() < metres;
}

float NavAgent::remainingDistance() const {
    if (remainingStale_ && nav_) nav_->settle(*this);
    return remaining_;
}

}  // namespace rs
