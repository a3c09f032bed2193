// The audio module in a world: after every frame it mirrors the play state of the world's live
// sound sources to the audio device (starts and stops, one-shots, loop, volume and mute,
// positions) and puts the listener at the main camera. Sources join while live; a source
// whose object is removed or switched off, or that is disabled, stops at once, with one
// exception: when the world goes for a scene reload, a clip that does not loop and was started
// in the world's last frame (the click of the button that asked for the reload) is left to the
// device to play out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace rs {

class AudioSource;

class AudioSystem : public WorldSystem {
public:
    // `device` is borrowed and must outlive this system (it outlives scene reloads). Installs
    // the clip library's lengths for the play state. Sources already live join now.
    AudioSystem(World& world, AudioDevice& device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void lateFrame() override;

    // From AudioSource's live hook: a source joins while live and leaves (stopping) when not.
    void sourceLive(AudioSource& source, bool live);

    AudioDevice& device() const { return device_; }
    // Sources taking part (live ones), for tests.
    std::size_t sourceCount() const { return entries_.size(); }

private:
    struct Entry {
        AudioSource* source;
        AudioDevice::Voice voice = 0;  // the source's own clip
        int seenPlays = 0;             // play counts already carried out on the device
        int seenOneShots = 0;
        bool mirrored = false;  // the device has been told the source is playing
        std::uint64_t voiceFrame = 0;  // the frame `voice` started in
    };
    struct OneShot {
        AudioSource* owner;
        AudioDevice::Voice voice;
        std::uint64_t frame;  // the frame it started in
    };

    void mirror(Entry& e);
    void startVoice(Entry& e, const VoiceParams& params, bool resume);
    void stopVoice(Entry& e);
    // Stops a voice of a source that is leaving, unless the world is going for a reload and the
    // voice is a clip that does not loop started in this last frame: that one plays out.
    void stopLeaving(AudioDevice::Voice voice, std::uint64_t startedFrame, bool loops);
    void fireOneShot(AudioSource& s, const VoiceParams& params);
    void stopOneShotsOf(const AudioSource* owner);
    void updateOneShots();
    int clipIndex(const AudioSource& s);
    void placeListener();

    World& world_;
    AudioDevice& device_;
    std::vector<Entry> entries_;
    std::vector<OneShot> oneShots_;
    std::vector<std::string> reportedClips_;  // unknown clip names already logged
    Vec3 listenerPosition_{};
    Quat listenerRotation_{};
};

}  // namespace rs
