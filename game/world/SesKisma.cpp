// The damping zone's fades.
#include "game/world/SesKisma.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

// Turns the player's crossing of the zone into volume fades. Each crossing calls fadeAll, which
// starts one ChangeVolume routine per linked source, and the routines then run on their own across
// frames.
void SesKisma::onTriggerEnter(rs::Collider& other) {
    if (other.object().tag() == "Player") fadeAll(kDampedVolume);
}

void SesKisma::onTriggerLeave(rs::Collider& other) {
    if (other.object().tag() == "Player") fadeAll(kFullVolume);
}

void SesKisma::fadeAll(float target) {
    const struct {
        const rs::Link<rs::AudioSource>* source;
        const char* name;
    } sources[] = {{&YagmurSound, "YagmurSound"}, {&MorningSound, "MorningSound"}, {&OglenSound, "OglenSound"},
                   {&NightSound, "NightSound"}};
    for (const auto& s : sources) {
        // An empty link is logged under its own name and skipped, so the other sources still fade.
        if (!s.source->get()) {
            warnOnce(s.name, std::string("SesKisma: ") + s.name + " is not linked");
            continue;
        }
        startRoutine(ChangeVolume(*s.source, target, transitionTime));
    }
}

rs::Routine SesKisma::ChangeVolume(rs::Link<rs::AudioSource> source, float target, float duration) {
    rs::AudioSource* s = source.get();
    if (!s) co_return;
    // Starts from the current volume, so a fade that begins partway makes no jump.
    const float start = s->volume;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += time().deltaTime;
        // The clamp stops a long last frame overshooting. From 1 to 0.3 over 1 s, 0.25 s gives
        // 0.825.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        s = source.get();
        if (!s) co_return;  // the source was removed during the fade
        s->volume = start + t * (target - start);
        co_await rs::nextFrame();
    }
}

}  // namespace game
