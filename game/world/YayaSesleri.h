// YayaSesleri: a pedestrian's footsteps. From its first-frame step the footstep sound is started
// afresh every 0.65 s for as long as the object lives, walking or not: a longer clip is cut off
// and restarted, a shorter one leaves a silence until the next start.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class YayaSesleri : public rs::Behaviour {
    RS_COMPONENT(YayaSesleri)
public:
    static constexpr float kStepSeconds = 0.65f;

    rs::Link<rs::AudioSource> audioSource;  // the footstep sound

    void onFirstFrame() override;

private:
    rs::Routine AdimSesi();
};

}  // namespace game
