// The sound output the audio module drives: voices playing clips of the clip library, and the
// listener. Two backends sit behind it, picked by open(): OpenAL Soft (OpenAlDevice.cpp) and a
// silent twin for headless runs and machines where no device can be opened.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace rs {

// How a voice plays; given when it starts and refreshed every frame.
struct VoiceParams {
    float gain = 1;         // 0..1, mute already applied
    bool loop = false;
    bool relative = false;  // flat: the position is relative to the listener (origin = at the ears)
    Vec3 position{};        // metres, world space (engine axes) unless relative
};

class AudioDevice {
public:
    using Voice = unsigned;  // 0 means no voice

    virtual ~AudioDevice() = default;

    // The process's sound output; make one per process and keep it for the whole run (scene
    // reloads included). Headless never touches the sound system. Otherwise OpenAL Soft's
    // default device is opened, trying the usual drivers and then its null driver (through
    // ALSOFT_DRIVERS, unless the environment already sets it; the null driver alone on a
    // machine with no sound hardware or server), and every clip of the library is uploaded;
    // when that still fails, one info line is logged and the device is silent.
    // Never throws, never returns null. The device must outlive every AudioSystem using it.
    static std::unique_ptr<AudioDevice> open(bool headless);
    // A device that plays nothing (isOpen() is false).
    static std::unique_ptr<AudioDevice> silent();

    // True when sound goes out through a driver (the null driver counts).
    virtual bool isOpen() const = 0;
    // The driver's name for the device ("" when silent).
    virtual std::string name() const = 0;

    // Starts clip `clip` (an index into ClipLibrary::instance().clips()) `offsetSeconds` in.
    // Returns 0 when it cannot: no device, unknown clip, or every voice in use.
    virtual Voice start(int clip, const VoiceParams& params, float offsetSeconds) = 0;
    virtual void update(Voice voice, const VoiceParams& params) = 0;
    // The voice came to the end of its clip by itself (never true while looping).
    virtual bool finished(Voice voice) const = 0;
    // Stops the voice and takes it back; the id means nothing afterwards.
    virtual void stop(Voice voice) = 0;
    // Lets a voice that does not loop play to the end of its clip with the parameters it has,
    // and takes it back by itself then; the id means nothing afterwards. For a sound whose world
    // is going (a click just before a scene reload) and that must still be heard whole. A
    // looping voice is stopped. Devices that cannot keep a voice on their own stop it.
    virtual void release(Voice voice) { stop(voice); }
    // Voices started and not yet stopped.
    virtual int activeVoices() const = 0;

    // The ears: position in metres, facing the rotation's +z with its +y up; master gain 0..1.
    virtual void setListener(Vec3 position, Quat rotation, float gain) = 0;
};

}  // namespace rs
