// Animation components. `Animation` plays named keyframed clips (see AnimationClip.h) on the
// objects below it, with one default clip; `Animator` is a state machine driven by boolean
// parameters ("IsWalking", "IsRunning", "IsSitting", "IsSleeping") that poses the object's
// conventionally named children procedurally. Both keep their state here; the world's
// AnimationSystem moves the objects once a frame, after the late steps. Without that system
// the play state still works, nothing moves.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rs {

struct AnimationClip;

class Animation : public Component {
    RS_COMPONENT(Animation)
public:
    std::string defaultClip;
    // Names of the clips this object plays (loaded with the scene, so the first play does not
    // read a file). Playing a clip not listed here works too.
    std::vector<std::string> clips;
    // The clip set file assets/anims/<clipSet>.json that holds the clips. Empty: each clip is
    // looked up in the file named after it (assets/anims/<clip>.json).
    std::string clipSet;

    // Plays the default clip (or `clip`) from its start, restarting it if it already plays.
    // The pose of the start shows in this frame, time runs from the next one. A clip that no
    // file holds is reported once and poses nothing, but its play state stays as set here
    // (isPlaying() stays true until stop()).
    void play(const std::string& clip = {});
    // Stops where the clip is: the objects keep their current pose.
    void stop();
    // True from play() until stop(), or until a clip that does not loop reaches its end (the
    // module then holds its last pose).
    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return current_; }
    double startedAt() const { return startedAt_; }
    int playCount() const { return playCount_; }
    // Seconds into the current clip (scaled time; within [0, length) for looping clips).
    float time() const { return time_; }

protected:
    void componentLive(bool live) override;
    void componentRemoved() override;

private:
    friend class AnimationSystem;
    bool playing_ = false;
    std::string current_;
    double startedAt_ = 0;
    int playCount_ = 0;

    // The module's working state.
    int slot_ = -1;                        // place in the world's AnimationSystem while live
    int boundPlay_ = 0;                    // the playCount_ whose clip is bound
    const AnimationClip* clip_ = nullptr;  // the bound clip; null for an unknown one
    std::vector<ObjectRef> targets_;       // one per track of clip_ (empty ref: missing)
    std::vector<const AnimationClip*> reportedMissing_;  // clips whose missing targets were logged
    float time_ = 0;
};

class Animator : public Component {
    RS_COMPONENT(Animator)
public:
    // Tuning, scene fields. Angles in degrees, distances in metres of the parent's space,
    // frequencies in full leg cycles per second.
    float walkCycleHz = 2;
    float walkSwing = 25;    // legs and arms swing this far either way
    float walkBob = 0.04f;   // the body rises this much at each step
    float runCycleHz = 3;
    float runSwing = 45;
    float runBob = 0.08f;
    float sitLegAngle = 80;  // legs raised forward
    float sitDrop = 0.4f;    // the body lowered
    float sleepDrop = 0.3f;
    float sleepTilt = 80;    // the body rolled onto its side (about its forward axis)
    float blendSeconds = 0.2f;  // time to move fully from one pose to another; 0 snaps
    // The value of "IsWalking" that plays the walk. A character whose behaviour raises the flag
    // while he stands and lowers it when he sets off (the cleaner) is given false.
    bool walkWhenIsWalking = true;

    // Parameters. The pose follows the first of "IsSleeping", "IsSitting", "IsRunning" that is
    // true, else the walk while "IsWalking" holds `walkWhenIsWalking` (once it has been set at
    // all); none: the rest pose.
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    bool hasBool(const std::string& name) const { return bools_.count(name) != 0; }

    enum class Pose { Rest, Walk, Run, Sit, Sleep };
    // The pose the parameters ask for now.
    Pose targetPose() const;

protected:
    void componentLive(bool live) override;
    void componentRemoved() override;

private:
    friend class AnimationSystem;
    // One posed child and the local pose it had when the Animator first ran.
    struct Part {
        ObjectRef object;
        Vec3 restPosition;
        Quat restRotation;
    };
    // Finds the parts and keeps their rest poses (once), then moves the blend by `dt` scaled
    // seconds and poses the parts. Leaves the parts alone while resting and settled.
    void update(float dt);
    void bindParts();
    static void posePart(const Part& part, Vec3 positionOffset, Vec3 eulerOffset);

    std::unordered_map<std::string, bool> bools_;
    int slot_ = -1;  // place in the world's AnimationSystem while live
    bool bound_ = false;
    bool settled_ = true;  // at rest with the rest pose written
    Part body_, legL_, legR_, armL_, armR_;
    float weights_[5] = {1, 0, 0, 0, 0};  // per Pose; they sum to 1
    float phase_ = 0;                     // of the leg cycle, in cycles [0, 1)
};

}  // namespace rs
