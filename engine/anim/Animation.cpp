// Clip play state of Animation components.
#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace rs {

void Animation::play(const std::string& clip) {
    current_ = clip.empty() ? defaultClip : clip;
    playing_ = true;
    startedAt_ = engine().time.time;
    ++playCount_;
}

void Animation::stop() { playing_ = false; }

}  // namespace rs
