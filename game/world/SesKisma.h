// SesKisma: a sound-damping zone (inside a building). When the player walks in, the rain sound
// and the clock's three ambient loops fade to 0.3 of their volume over `transitionTime`; when
// the player walks out they fade back to 1. Fades are never cancelled: one that starts while
// another runs on the same source runs beside it. The mute flag of a shower is left alone.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class SesKisma : public rs::Behaviour {
    RS_COMPONENT(SesKisma)
public:
    rs::Link<rs::AudioSource> YagmurSound;  // the rain sound
    rs::Link<rs::AudioSource> MorningSound;  // the clock's three ambient loops
    rs::Link<rs::AudioSource> OglenSound;
    rs::Link<rs::AudioSource> NightSound;
    float transitionTime = 1;  // seconds of each fade

    static constexpr float kDampedVolume = 0.3f;
    static constexpr float kFullVolume = 1.0f;

    void onTriggerEnter(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;

private:
    void fadeAll(float target);
    rs::Routine ChangeVolume(rs::Link<rs::AudioSource> source, float target, float duration);
};

}  // namespace game
