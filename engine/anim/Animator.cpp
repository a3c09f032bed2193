// Procedural poses of Animators: a walk or run cycle (body bob, legs and arms swinging about
// their x axes in opposition), sitting and sleeping, blended over `blendSeconds`.
// The parts are found by name below the object: "Body" (or else the first child that is not a
// limb), "LegL", "LegR", "ArmL", "ArmR". Offsets are added to each part's rest pose: positions
// in the part's parent space, turns about the part's own axes.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

namespace rs {

namespace {

GameObject* findBelow(const GameObject& root, std::string_view name) {
    for (GameObject* c : root.children())
        if (c->name() == name) return c;
    for (GameObject* c : root.children())
        if (GameObject* found = findBelow(*c, name)) return found;
    return nullptr;
}

bool isLimb(std::string_view name) { return name == "LegL" || name == "LegR" || name == "ArmL" || name == "ArmR"; }

constexpr int index(Animator::Pose p) { return static_cast<int>(p); }

}  // namespace

Animator::Pose Animator::targetPose() const {
    if (getBool("IsSleeping")) return Pose::Sleep;
    if (getBool("IsSitting")) return Pose::Sit;
    if (getBool("IsRunning")) return Pose::Run;
    if (hasBool("IsWalking") && getBool("IsWalking") == walkWhenIsWalking) return Pose::Walk;
    return Pose::Rest;
}

void Animator::bindParts() {
    GameObject& o = object();
    auto part = [](GameObject* g) {
        Part p;
        if (g) p = {ObjectRef(g), g->localPosition(), g->localRotation()};
        return p;
    };
    GameObject* body = findBelow(o, "Body");
    if (!body)
        for (GameObject* c : o.children())
            if (!isLimb(c->name())) {
                body = c;
                break;
            }
    body_ = part(body);
    legL_ = part(findBelow(o, "LegL"));
    legR_ = part(findBelow(o, "LegR"));
    armL_ = part(findBelow(o, "ArmL"));
    armR_ = part(findBelow(o, "ArmR"));
    bound_ = true;
}

void Animator::posePart(const Part& part, Vec3 positionOffset, Vec3 eulerOffset) {
    GameObject* g = part.object.get();
    if (!g) return;
    g->setLocalPosition(part.restPosition + positionOffset);
    g->setLocalRotation(part.restRotation * Quat::euler(eulerOffset));
}

void Animator::update(float dt) {
    if (!bound_) bindParts();
    const Pose target = targetPose();
    if (settled_ && target == Pose::Rest) return;
    settled_ = false;

    // The target's weight rises at a steady rate; the others give way in proportion, so any
    // mix (a walk turning into a sit half-way through a blend) moves smoothly.
    const float step = blendSeconds > 0 ? dt / blendSeconds : 1.0f;
    float& w = weights_[index(target)];
    const float others = 1 - w;
    const float next = std::min(1.0f, w + step);
    for (float& o : weights_)
        if (&o != &w) o = others > 1e-6f ? o * (1 - next) / others : 0;
    w = next;

    const float walk = weights_[index(Pose::Walk)], run = weights_[index(Pose::Run)];
    const float sit = weights_[index(Pose::Sit)], sleep = weights_[index(Pose::Sleep)];
    if (walk + run > 0) {
        const float hz = (walk * walkCycleHz + run * runCycleHz) / (walk + run);
        phase_ = std::fmod(phase_ + dt * hz, 1.0f);
        if (phase_ < 0) phase_ += 1;
    }
    const float s = std::sin(2 * kPi * phase_);
    const float swing = (walk * walkSwing + run * runSwing) * s;
    const float bob = (walk * walkBob + run * runBob) * std::fabs(s);
    // A hanging leg turned by a negative angle about x swings towards +z, forward.
    const float legsForward = -sitLegAngle * sit;

    posePart(body_, {0, bob - sitDrop * sit - sleepDrop * sleep, 0}, {0, 0, sleepTilt * sleep});
    posePart(legL_, {}, {swing + legsForward, 0, 0});
    posePart(legR_, {}, {-swing + legsForward, 0, 0});
    posePart(armL_, {}, {-swing, 0, 0});
    posePart(armR_, {}, {swing, 0, 0});
    // Fully back at rest, the rest pose has just been written; from now on the parts are left
    // alone, so clips and behaviours may move them.
    if (target == Pose::Rest && w >= 1) settled_ = true;
}

}  // namespace rs
