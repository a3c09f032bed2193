// Clip play state of Animation components and their joining the world's AnimationSystem.
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace rs {

// Records what an Animation should play and keeps both component types listed in the world's
// AnimationSystem while they are live. play() moves nothing itself: the raised play count makes
// the system's next late frame bind the clip, even when the same clip is restarted.
void Animation::play(const std::string& clip) {
    current_ = clip.empty() ? defaultClip : clip;
    playing_ = true;
    startedAt_ = engine().time.time;
    ++playCount_;
}

void Animation::stop() { playing_ = false; }

void Animation::componentLive(bool live) {
    if (auto* anim = world().system<AnimationSystem>()) anim->animationLive(*this, live);
}

// Leaving twice is harmless, because the system ignores a component that has no slot.
void Animation::componentRemoved() {
    if (auto* anim = world().system<AnimationSystem>()) anim->animationLive(*this, false);
}

void Animator::componentLive(bool live) {
    if (auto* anim = world().system<AnimationSystem>()) anim->animatorLive(*this, live);
}

void Animator::componentRemoved() {
    if (auto* anim = world().system<AnimationSystem>()) anim->animatorLive(*this, false);
}

}  // namespace rs
