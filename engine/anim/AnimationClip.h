// Keyframed clips: what an Animation plays. A clip set is one JSON file under assets/anims/
// holding any number of named clips; each clip has tracks that set one transform property of
// one object below the animated object, sampled by linear interpolation between keyframes.
//
//   {"clips": [{"name": "wave", "length": 1.0, "loop": true,
//               "tracks": [{"target": "Body/Arm", "property": "rotation",
//                           "keys": [[0, 0, 0, 0], [0.5, 0, 0, 60], [1.0, 0, 0, 0]]}]}]}
//
//   "name"      text, unique in the file (required)
//   "length"    seconds, >= 0 (default: the time of the last key of any track)
//   "loop"      bool (default false)
//   "target"    "/"-separated child names from the animated object; "" is the object itself
//   "property"  "position" (metres, local), "rotation" (local Euler degrees, interpolated per
//               angle, so keys more than 180 degrees apart turn the long way as written) or
//               "scale" (local), or "alpha" (the opacity, 0..1, of the target's Image, Label or
//               3D text: the key's x; y and z are unused)
//   "keys"      [[time, x, y, z], ...], times in seconds, >= 0 and not decreasing; at least one.
//               Before the first key the first value holds, after the last the last.
// Unknown keys, wrong types and out-of-order times make the whole file invalid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rs {

struct AnimationKey {
    float time = 0;  // seconds from the clip's start
    Vec3 value;
};

struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Alpha };

    std::string target;  // path below the animated object ("" for the object itself)
    Property property = Property::Position;
    std::vector<AnimationKey> keys;  // time order, never empty in a parsed clip

    // The value at `time` seconds. Allocation-free.
    Vec3 sample(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimationClipSet {
    std::vector<AnimationClip> clips;

    // The clip of that name, or nullptr. The pointer stays valid while the set is unchanged.
    const AnimationClip* find(std::string_view name) const;
};

// Parses a clip set's JSON text. On a fault returns false with `error` saying where
// ("clip 2 (\"wave\"), track 1, key 3: ...") and leaves `out` empty. Never throws.
bool parseAnimationClipSet(std::string_view text, AnimationClipSet& out, std::string& error);

// A clip set name is a plain file name: not empty, without "..", "/" or "\".
bool isValidClipSetName(std::string_view name);

}  // namespace rs
