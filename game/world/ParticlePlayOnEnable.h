// ParticlePlayOnEnable: plays a particle effect each time its object comes on. A switched-off
// effect loses its particles and does not start again by itself, so an object that is switched
// on and off for each shower (the rain) carries this to emit whenever it is on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class ParticlePlayOnEnable : public rs::Behaviour {
    RS_COMPONENT(ParticlePlayOnEnable)
public:
    rs::Link<rs::ParticleEffect> effect;

    void onEnable() override;
};

}  // namespace game
