// Play state of sound sources, kept by the engine so it is the same with or without a device.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace rs {

namespace {
float unknownLength(const std::string&) { return 1.0f; }
}  // namespace

float (*AudioSource::clipLength)(const std::string&) = unknownLength;
float AudioSource::listenerVolume = 1.0f;

void AudioSource::play() {
    playing_ = true;
    startedAt_ = engine().time.time;
    ++playCount_;
}

void AudioSource::playOneShot() {
    // A one-shot plays over whatever the source plays; the state records it as playing too.
    ++oneShotCount_;
    play();
}

void AudioSource::stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
    if (!playing_ || !isLive()) return false;
    if (loop) return true;
    return engine().time.time - startedAt_ < clipLength(clip);
}

void AudioSource::componentCreated() {}

void AudioSource::componentLive(bool live) {
    if (live && playOnAwake) play();
    if (!live) playing_ = false;
    if (auto* audio = world().system<AudioSystem>()) audio->sourceLive(*this, live);
}

void AudioSource::componentRemoved() {
    if (auto* audio = world().system<AudioSystem>()) audio->sourceLive(*this, false);
}

}  // namespace rs
