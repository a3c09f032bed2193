// The game's sound clips: every clip is synthesised in code the first time the library is used
// (no recorded assets), as 22050 Hz mono 16-bit samples under its name ("engine", "horn", ...).
// Synthesis is deterministic: the same build makes the same samples on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

struct Clip {
    std::string name;
    std::vector<std::int16_t> samples;  // mono, ClipLibrary::kSampleRate per second
    bool loop = false;                  // made to repeat without a seam

    float seconds() const;
};

class ClipLibrary {
public:
    static constexpr int kSampleRate = 22050;

    // The process's library, synthesised on first use (a few tens of milliseconds at most) and
    // never changed afterwards; safe to call from any thread.
    static const ClipLibrary& instance();
    // Makes AudioSource::clipLength report the library's lengths (1 s stays the answer for
    // unknown names, with one warning per name). Builds the library if needed.
    static void install();
    // A fresh synthesis of every clip, independent of instance() (for tests and benchmarks).
    static ClipLibrary synthesise();

    const std::vector<Clip>& clips() const { return clips_; }
    // Index into clips(), or -1 for an unknown name.
    int indexOf(std::string_view name) const;
    const Clip* find(std::string_view name) const;
    // Seconds of the named clip, or a negative value when there is no such clip.
    float length(std::string_view name) const;

    // Logs a warning that a source asked for a clip the library lacks, once per name.
    static void reportUnknown(std::string_view name);

private:
    std::vector<Clip> clips_;
};

}  // namespace rs
