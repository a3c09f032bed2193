// Lookup of the synthesised clips by name, and the clip lengths the play state relies on.
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <mutex>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace rs {

namespace {

float libraryLength(const std::string& clip) {
    float seconds = ClipLibrary::instance().length(clip);
    if (seconds >= 0) return seconds;
    ClipLibrary::reportUnknown(clip);
    return 1.0f;
}

}  // namespace

float Clip::seconds() const { return static_cast<float>(samples.size()) / ClipLibrary::kSampleRate; }

const ClipLibrary& ClipLibrary::instance() {
    static const ClipLibrary library = synthesise();
    return library;
}

void ClipLibrary::install() {
    instance();
    AudioSource::clipLength = libraryLength;
}

ClipLibrary ClipLibrary::synthesise() {
    ClipLibrary library;
    library.clips_ = synthesiseClips();
    return library;
}

int ClipLibrary::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

const Clip* ClipLibrary::find(std::string_view name) const {
    int i = indexOf(name);
    return i < 0 ? nullptr : &clips_[static_cast<std::size_t>(i)];
}

float ClipLibrary::length(std::string_view name) const {
    const Clip* clip = find(name);
    return clip ? clip->seconds() : -1.0f;
}

void ClipLibrary::reportUnknown(std::string_view name) {
    // Lengths are asked on every is-playing query, so a name is reported once, not each frame.
    static std::mutex mutex;
    static std::vector<std::string> reported;
    std::lock_guard lock(mutex);
    if (std::find(reported.begin(), reported.end(), name) != reported.end()) return;
    reported.emplace_back(name);
    log::warn("Audio clip \"" + std::string(name) +
              "\" is not in the clip library; it plays silent, taken as 1 s long");
}

}  // namespace rs
