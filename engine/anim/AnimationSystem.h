// The animation module in a world. Once a frame, after the late steps (lateFrame), it
//   1. poses every live Animator's children from its parameters (Animator::update), then
//   2. advances every live, playing Animation by the frame's scaled time (nothing moves while
//      the time scale is 0) and writes its clip's tracks into the targets' local transforms.
//      A clip that does not loop stops at its end with its last pose; stop() leaves the pose
//      where it is. Clips come after the procedural poses, so a clip wins on a shared child.
//
// Clips are read from clip set files, assets/anims/<set>.json under Engine::assetsDir (see
// AnimationClip.h for the format), on first use; sceneLoaded() reads the sets the scene's
// Animations name, so playing does not stall on a file. A world keeps its sets until it goes
// (a scene reload reads them again). Faults are logged and never stop the frame:
//   - a bad file: one error naming the file and the place in it; none of its clips play;
//   - a clip no set holds (or a missing file, or a refused set name): one warning per clip
//     name and set in this world; the Animation keeps its play state and poses nothing;
//   - track targets that are not there: one warning per clip and Animation; those tracks
//     are skipped, the others play.
// The system is owned by its World. Frames allocate nothing; starting a clip looks up its
// targets by path once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"

namespace rs {

class Animation;
class Animator;

class AnimationSystem : public WorldSystem {
public:
    // Live Animations and Animators already in `world` join now.
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void lateFrame() override;
    void sceneLoaded() override;

    // From the components' live hooks: they take part while live.
    void animationLive(Animation& a, bool live);
    void animatorLive(Animator& a, bool live);

    // The clip set of that name, read from its file the first time; nullptr when the name is
    // refused or the file is invalid (each logged once) or missing (reported when one of its
    // clips is played).
    const AnimationClipSet* clipSet(const std::string& name);
    // Installs a clip set from JSON text under `name` (clips made in code, tests), replacing a
    // set of that name. Animations bind clips when they start playing, so ones already playing
    // a replaced set's clip keep the old one until played again. False, with one error
    // logged, on a refused name or bad text.
    bool addClipSet(const std::string& name, std::string_view json);
    // The clip `a` would play under `name` (its clip set, or the file named after the clip).
    const AnimationClip* findClip(const Animation& a, const std::string& name);

    // Taking part now (live ones), for tests.
    std::size_t animationCount() const { return animations_.size(); }
    std::size_t animatorCount() const { return animators_.size(); }

private:
    struct SetEntry;

    template <class T>
    static void join(std::vector<T*>& list, T& c, bool live);
    void bind(Animation& a);
    // Moves the clip on by `dt`; true when a clip that does not loop has reached its end.
    bool advance(Animation& a, float dt);
    void apply(const Animation& a) const;
    const std::string& setNameFor(const Animation& a, const std::string& clip) const;

    World& world_;
    std::vector<Animation*> animations_;
    std::vector<Animator*> animators_;
    // Sets by name, behind pointers: Animations point at their clips. Replaced sets are kept.
    std::unordered_map<std::string, std::unique_ptr<SetEntry>> sets_;
    std::vector<std::unique_ptr<SetEntry>> retired_;
    std::unordered_set<std::string> reported_;  // unknown clips and refused names already logged
};

}  // namespace rs
