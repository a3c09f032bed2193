// A sound source. The play state is kept here, so headless runs and tests see what plays; the
// audio module, when a device exists, mirrors it to real sound. World sources are positional.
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
    double startedAt() const { return startedAt_; }

    // Seconds of a clip, provided by the audio module (1 s when unknown).
    static float (*clipLength)(const std::string& clip);
    // Master volume of the listener, 0..1.
    static float listenerVolume;

protected:
    void componentCreated() override;
    void componentLive(bool live) override;

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

}  // namespace rs
