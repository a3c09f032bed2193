// HavaDurumu: starts a particle effect (weather) once, in its first-frame step.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class HavaDurumu : public rs::Behaviour {
    RS_COMPONENT(HavaDurumu)
public:
    rs::Link<rs::ParticleEffect> yagmurParticle;

    void onFirstFrame() override;
};

}  // namespace game
