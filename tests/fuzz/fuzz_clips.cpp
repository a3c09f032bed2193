// Animation clip files: either refused with a reason, or every track of every clip samples to
// finite values anywhere on (and beyond) its timeline.
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rs::fuzz::quietLog();
    rs::AnimationClipSet set;
    std::string error;
    if (!rs::parseAnimationClipSet(rs::fuzz::asText(data, size), set, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(set.clips.empty());
        return 0;
    }
    for (const rs::AnimationClip& clip : set.clips) {
        FUZZ_CHECK(set.find(clip.name) == &clip);
        FUZZ_CHECK(std::isfinite(clip.length) && clip.length >= 0);
        for (const rs::AnimationTrack& track : clip.tracks) {
            FUZZ_CHECK(!track.keys.empty());
            for (float t : {-1.0f, 0.0f, clip.length * 0.37f, clip.length, clip.length + 1}) {
                const rs::Vec3 v = track.sample(t);
                FUZZ_CHECK(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
            }
        }
    }
    return 0;
}
