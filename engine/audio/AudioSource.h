// A sound source. The play state is kept here, so headless runs and tests see what plays; the
// audio module (AudioSystem), when a device exists, mirrors it to real sound after each frame.
// World sources are positional. Owned by its object like every component.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rs {

class AudioSource : public Component {
    RS_COMPONENT(AudioSource)
public:
    std::string clip;  // name of a clip in the audio module's library
    float volume = 1;  // 0..1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = true;  // positional in the world, or flat (interface sounds)

    void play();
    void playOneShot();
    void stop();
    // A looping source plays until stopped; others end after their clip's length.
    bool isPlaying() const;
    int playCount() const { return playCount_; }  // every play or one-shot since creation
    int oneShotCount() const { return oneShotCount_; }  // the one-shots among them
    double startedAt() const { return startedAt_; }

    // Seconds of a clip, provided by the audio module (1 s when unknown).
    static float (*clipLength)(const std::string& clip);
    // Master volume of the listener, 0..1.
    static float listenerVolume;

protected:
    void componentCreated() override;
    void componentLive(bool live) override;
    void componentRemoved() override;

private:
    friend class AudioSystem;
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
    int oneShotCount_ = 0;
    int slot_ = -1;  // place in the world's AudioSystem while taking part
};

}  // namespace rs
