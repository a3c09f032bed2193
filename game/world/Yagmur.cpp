// The shower cycle and its thunder.
#include "game/world/Yagmur.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void Yagmur::onFirstFrame() { startRoutine(RainLoop()); }

// With the defaults, a shower announced at second 7 starts raining at 12 and stops at 15, and the
// next is announced between 20 and 25.
rs::Routine Yagmur::RainLoop() {
    co_await rs::waitSeconds(random().range(minTime, maxTime));
    for (;;) {
        setAmbienceMuted(true);
        playThunder();
        co_await rs::waitSeconds(kAnnounceSeconds);

        setRain(true);
        // Started after the rain is switched on, because the sequence ends at once if it finds the
        // rain object inactive.
        startRoutine(ThunderLoop(++thunderRun_));
        co_await rs::waitSeconds(rainDuration);

        setRain(false);
        setAmbienceMuted(false);
        // The sequence may be asleep in a gap of up to 4 s when the rain stops. Without a new
        // number it could wake in a later shower and clap alongside that shower's own sequence.
        // The first shower runs as 1, the second as 3.
        ++thunderRun_;  // stops the running thunder sequence
        co_await rs::waitSeconds(random().range(minTime, maxTime));
    }
}

rs::Routine Yagmur::ThunderLoop(int run) {
    for (;;) {
        const rs::GameObject* rain = rainParticleSystem.get();
        if (!rain || !rain->activeSelf()) co_return;
        co_await rs::waitSeconds(random().range(minThunderTime, maxThunderTime));
        // Compared after the wait, since the number can change only while this sequence sleeps.
        if (run != thunderRun_) co_return;
        playThunder();
    }
}

void Yagmur::playThunder() {
    if (thunderSounds.empty()) {
        warnOnce("thunderSounds", "Yagmur: thunderSounds is empty; the shower has no thunder");
        return;
    }
    // The draw needs a non-empty list, hence the early return above, and relies on the upper bound
    // being left out.
    const int i = random().range(0, static_cast<int>(thunderSounds.size()));
    if (rs::AudioSource* s = audioSource.get()) {
        s->clip = thunderSounds[static_cast<std::size_t>(i)];
        s->playOneShot();
    } else {
        warnOnce("audioSource", "Yagmur: audioSource is not linked");
    }
}

void Yagmur::setAmbienceMuted(bool muted) {
    // Pairing each link with its name lets one missing source be warned about by itself while the
    // others are still switched.
    const struct {
        const rs::Link<rs::AudioSource>* source;
        const char* name;
    } loops[] = {{&MorningSound, "MorningSound"}, {&OglenSound, "OglenSound"}, {&NightSound, "NightSound"}};
    for (const auto& l : loops) {
        if (rs::AudioSource* s = l.source->get()) s->mute = muted;
        else warnOnce(l.name, std::string("Yagmur: ") + l.name + " is not linked");
    }
}

void Yagmur::setRain(bool on) {
    if (rs::GameObject* rain = rainParticleSystem.get()) rain->setActive(on);
    else warnOnce("rainParticleSystem", "Yagmur: rainParticleSystem is not linked");
}

}  // namespace game
