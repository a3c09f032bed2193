// Animation components. `Animation` plays named clips (keyframes of child poses stored as scene
// data) with one default clip; `Animator` is a state machine driven by boolean parameters
// ("IsWalking" and the like) that poses the object procedurally. Both keep their state here;
// the animation module moves the child objects.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace rs {

class Animation : public Component {
    RS_COMPONENT(Animation)
public:
    std::string defaultClip;
    std::vector<std::string> clips;

    // Plays the default clip (or `clip`) from its start.
    void play(const std::string& clip = {});
    void stop();
    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return current_; }
    double startedAt() const { return startedAt_; }
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    std::string current_;
    double startedAt_ = 0;
    int playCount_ = 0;
};

class Animator : public Component {
    RS_COMPONENT(Animator)
public:
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }

private:
    std::unordered_map<std::string, bool> bools_;
};

}  // namespace rs
