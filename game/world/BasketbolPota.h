// BasketbolPota: the hoop. When the basketball (a solid collider on an object tagged
// "BasketbolTopu") enters the hoop's trigger zone, the hoop sound plays and then the burst.
// Every entry counts, whichever way the ball passes; nothing keeps a score. The ball's own
// contact zone (a trigger) is not the ball entering, so it is ignored.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class BasketbolPota : public rs::Behaviour {
    RS_COMPONENT(BasketbolPota)
public:
    static constexpr const char* kBallTag = "BasketbolTopu";

    rs::Link<rs::AudioSource> sesKaynagi;        // the hoop sound
    rs::Link<rs::ParticleEffect> partikulSistemi;  // the hoop burst

    void onTriggerEnter(rs::Collider& other) override;
};

}  // namespace game
