// Picking the audio backend at start-up, and the silent twin used headless or without a device.
#include "engine/audio/AudioDevice.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Log.h"

namespace rs {

namespace {

class SilentDevice final : public AudioDevice {
public:
    bool isOpen() const override { return false; }
    std::string name() const override { return {}; }
    Voice start(int, const VoiceParams&, float) override { return 0; }
    void update(Voice, const VoiceParams&) override {}
    bool finished(Voice) const override { return true; }
    void stop(Voice) override {}
    int activeVoices() const override { return 0; }
    void setListener(Vec3, Quat, float) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::silent() { return std::make_unique<SilentDevice>(); }

std::unique_ptr<AudioDevice> AudioDevice::open(bool headless) {
    // Clip lengths drive the play state with or without sound, so they are always installed.
    ClipLibrary::install();
    if (headless) return silent();
    if (auto device = openOpenAlDevice()) {
        log::info("Audio device: " + device->name());
        return device;
    }
    log::info("No audio device could be opened; running without sound");
    return silent();
}

}  // namespace rs
