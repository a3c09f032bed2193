// Yagmur: an endless cycle of short rain showers. After a first dry wait, each shower is
// announced by a thunder clap with the three ambient loops of the clock muted, 5 s later the
// rain object is switched on and claps follow at random gaps, and after `rainDuration` the rain
// goes off, the ambience is unmuted and a dry pause of random length runs to the next shower.
// Every wait is in scaled game time, so showers stand still while the game is paused.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class Yagmur : public rs::Behaviour {
    RS_COMPONENT(Yagmur)
public:
    rs::ObjectRef rainParticleSystem;        // the rain, on for the length of a shower
    std::vector<std::string> thunderSounds;  // clip names; one is drawn for each clap
    rs::Link<rs::AudioSource> audioSource;   // plays the claps as one-shots
    float minTime = 5;                       // shortest dry pause, seconds
    float maxTime = 10;                      // longest dry pause, seconds
    float rainDuration = 3;                  // seconds of rain
    float minThunderTime = 2;                // shortest gap between claps in the rain, seconds
    float maxThunderTime = 4;                // longest gap, seconds
    rs::Link<rs::AudioSource> MorningSound;  // the clock's three ambient loops
    rs::Link<rs::AudioSource> OglenSound;
    rs::Link<rs::AudioSource> NightSound;

    static constexpr float kAnnounceSeconds = 5;  // from the first clap to the rain

    void onFirstFrame() override;

private:
    rs::Routine RainLoop();
    rs::Routine ThunderLoop(int run);
    void playThunder();
    void setAmbienceMuted(bool muted);
    void setRain(bool on);

    // The thunder sequence of the shower now raining; a sequence whose number is no longer
    // current has been stopped and ends when it next wakes, without a clap.
    int thunderRun_ = 0;
};

}  // namespace game
