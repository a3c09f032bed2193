// An audio device for tests: plays nothing, records what the audio module asks of it, and lets
// a test say when a voice has come to the end of its clip.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace rs::test {

class RecordingDevice final : public AudioDevice {
public:
    struct VoiceState {
        int clip = -1;
        VoiceParams params;
        float offset = 0;
        bool ended = false;  // set by the test: the clip ran out on the device
    };

    bool isOpen() const override { return true; }
    std::string name() const override { return "recording"; }

    Voice start(int clip, const VoiceParams& params, float offsetSeconds) override {
        if (clip < 0 || (limit >= 0 && activeVoices() >= limit)) return 0;
        Voice v = ++lastVoice;
        voices[v] = {clip, params, offsetSeconds, false};
        started.push_back(v);
        return v;
    }
    void update(Voice voice, const VoiceParams& params) override {
        if (auto it = voices.find(voice); it != voices.end()) it->second.params = params;
    }
    bool finished(Voice voice) const override {
        auto it = voices.find(voice);
        return it == voices.end() || it->second.ended;
    }
    void stop(Voice voice) override {
        if (voices.erase(voice)) stopped.push_back(voice);
    }
    void release(Voice voice) override {
        if (auto it = voices.find(voice); it != voices.end()) {
            released[voice] = it->second;
            voices.erase(it);
        }
    }
    int activeVoices() const override { return static_cast<int>(voices.size()); }
    void setListener(Vec3 position, Quat rotation, float gain) override {
        listenerPosition = position;
        listenerRotation = rotation;
        listenerGain = gain;
    }

    // The one voice playing clip `clip` (nullptr when none or several).
    const VoiceState* only(int clip) const {
        const VoiceState* found = nullptr;
        for (const auto& [id, v] : voices)
            if (v.clip == clip) {
                if (found) return nullptr;
                found = &v;
            }
        return found;
    }

    std::map<Voice, VoiceState> voices;    // playing now
    std::map<Voice, VoiceState> released;  // let go to play out on their own
    std::vector<Voice> started, stopped;
    Voice lastVoice = 0;
    int limit = -1;  // voices it can play at once; -1 for no limit
    Vec3 listenerPosition{};
    Quat listenerRotation{};
    float listenerGain = -1;
};

}  // namespace rs::test
