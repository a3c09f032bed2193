// The OpenAL Soft backend of the audio device (internal to the audio module).
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace rs {

// Opens the default OpenAL device with a context and the clip library uploaded as buffers.
// Returns null, having closed whatever it opened, when there is no device or no context.
std::unique_ptr<AudioDevice> openOpenAlDevice();

}  // namespace rs
