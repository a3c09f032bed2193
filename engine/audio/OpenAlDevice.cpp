// The OpenAL Soft backend: one device and context for the process, one buffer per clip, and a
// pool of sources handed out as voices. OpenAL's axes are right-handed (forward is -z), ours are
// left-handed (forward is +z), so every position and direction crosses over with z negated.
#include "engine/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

namespace rs {

namespace {

// Beyond this many sources OpenAL Soft refuses more (its default mono source limit).
constexpr int kMaxVoices = 256;
// Distances in metres: full loudness within a few metres, the inverse-distance fall-off
// stopping at the far side of the forecourt.
constexpr float kReferenceDistance = 3.0f;
constexpr float kMaxDistance = 80.0f;
// The alcGetString query that answers with the device's name (0x1005 in alc.h).
constexpr ALCenum kDeviceNameQuery = 0x1005;

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        const ALCchar* name = alcGetString(device_, kDeviceNameQuery);
        name_ = name ? name : "OpenAL";
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        idle_.reserve(kMaxVoices);
        made_.reserve(kMaxVoices);
        upload();
    }

    ~OpenAlDevice() override {
        for (ALuint s : made_) alSourceStop(s);
        if (!made_.empty()) alDeleteSources(static_cast<ALsizei>(made_.size()), made_.data());
        for (ALuint b : buffers_)
            if (b) alDeleteBuffers(1, &b);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool isOpen() const override { return true; }
    std::string name() const override { return name_; }

    Voice start(int clip, const VoiceParams& params, float offsetSeconds) override {
        reclaimReleased();
        if (clip < 0 || static_cast<std::size_t>(clip) >= buffers_.size() || !buffers_[static_cast<std::size_t>(clip)])
            return 0;
        ALuint s = take();
        if (!s) return 0;
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<std::size_t>(clip)]));
        apply(s, params);
        if (offsetSeconds > 0) alSourcef(s, AL_SEC_OFFSET, offsetSeconds);
        alSourcePlay(s);
        ++active_;
        return s;
    }

    void update(Voice voice, const VoiceParams& params) override {
        if (voice) apply(voice, params);
    }

    bool finished(Voice voice) const override {
        if (!voice) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

    void stop(Voice voice) override {
        if (!voice) return;
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        idle_.push_back(voice);
        --active_;
    }

    void release(Voice voice) override {
        if (!voice) return;
        ALint looping = AL_FALSE;
        alGetSourcei(voice, AL_LOOPING, &looping);
        if (looping) {
            stop(voice);
            return;
        }
        released_.push_back(voice);
    }

    int activeVoices() const override { return active_; }

    void setListener(Vec3 position, Quat rotation, float gain) override {
        reclaimReleased();  // once a frame
        const Vec3 forward = rotation.rotate({0, 0, 1});
        const Vec3 up = rotation.rotate({0, 1, 0});
        const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
        alListener3f(AL_POSITION, position.x, position.y, -position.z);
        alListenerfv(AL_ORIENTATION, orientation);
        alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
    }

private:
    // Released voices that have come to their end go back to the idle ones.
    void reclaimReleased() {
        for (std::size_t i = 0; i < released_.size();) {
            if (!finished(released_[i])) {
                ++i;
                continue;
            }
            stop(released_[i]);
            released_[i] = released_.back();
            released_.pop_back();
        }
    }

    void upload() {
        const ClipLibrary& library = ClipLibrary::instance();
        buffers_.assign(library.clips().size(), 0);
        for (std::size_t i = 0; i < library.clips().size(); ++i) {
            const Clip& clip = library.clips()[i];
            alGetError();
            ALuint b = 0;
            alGenBuffers(1, &b);
            alBufferData(b, AL_FORMAT_MONO16, clip.samples.data(),
                         static_cast<ALsizei>(clip.samples.size() * sizeof(clip.samples[0])), ClipLibrary::kSampleRate);
            if (ALenum e = alGetError(); e != AL_NO_ERROR) {
                log::warn("Audio clip \"" + clip.name + "\" could not be loaded into the device (OpenAL error " +
                          std::to_string(e) + "); it stays silent");
                if (alIsBuffer(b)) alDeleteBuffers(1, &b);
                continue;
            }
            buffers_[i] = b;
        }
    }

    ALuint take() {
        if (!idle_.empty()) {
            ALuint s = idle_.back();
            idle_.pop_back();
            return s;
        }
        ALuint s = 0;
        if (made_.size() < static_cast<std::size_t>(kMaxVoices)) {
            alGetError();
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR) s = 0;
        }
        if (!s) {
            if (!exhaustedReported_) log::warn("Audio: every voice is in use; further sounds are dropped");
            exhaustedReported_ = true;
            return 0;
        }
        made_.push_back(s);
        alSourcef(s, AL_REFERENCE_DISTANCE, kReferenceDistance);
        alSourcef(s, AL_MAX_DISTANCE, kMaxDistance);
        alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
        return s;
    }

    static void apply(ALuint s, const VoiceParams& p) {
        alSourcef(s, AL_GAIN, std::clamp(p.gain, 0.0f, 1.0f));
        alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        alSourcei(s, AL_SOURCE_RELATIVE, p.relative ? AL_TRUE : AL_FALSE);
        alSource3f(s, AL_POSITION, p.position.x, p.position.y, -p.position.z);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    std::vector<ALuint> buffers_;  // by clip index; 0 for a clip that failed to load
    std::vector<ALuint> idle_;     // sources made earlier and free again
    std::vector<ALuint> made_;     // every source made, for the final clean-up
    std::vector<ALuint> released_;  // playing out on their own (release())
    int active_ = 0;
    bool exhaustedReported_ = false;
};

// A sound server to talk to, or a playback device node. OpenAL Soft settles, once per
// process, on the first driver in its list that loads, whether or not that driver can then open
// a device (ALSA loads fine on a machine with no card), so the fallback to the null driver has
// to be decided before it starts.
bool machineHasSound() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path dir(run);
        if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return true;
    }
    if (fs::exists("/dev/dsp", ec)) return true;
    for (fs::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<AudioDevice> openOpenAlDevice() {
    // The usual drivers, then the null driver, which still gives a working (inaudible) device;
    // with no sound on the machine at all, the null driver straight away. A driver list set in
    // the environment wins.
    setenv("ALSOFT_DRIVERS", machineHasSound() ? "pulse,alsa,oss,null" : "null", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace rs
