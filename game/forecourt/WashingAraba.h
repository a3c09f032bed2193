// WashingAraba: a customer car at a car-wash bay. While it stays in the bay the bay's wash
// animation "CarWashNew", its wash sound and its four water sprays run; it then pays 30 to 79
// by itself and drives off (see ServiceBayCar).
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"
#include "game/forecourt/ServiceBayCar.h"

namespace game {

class WashingAraba : public ServiceBayCar {
    RS_COMPONENT(WashingAraba)
public:
    rs::Link<rs::Animation> WashAnim;      // plays kWashClip while the car is washed
    rs::Link<rs::AudioSource> carWashSes;  // the wash sound
    rs::Link<rs::ParticleEffect> water1;   // the four water sprays
    rs::Link<rs::ParticleEffect> water2;
    rs::Link<rs::ParticleEffect> water3;
    rs::Link<rs::ParticleEffect> water4;

    static constexpr const char* kWashClip = "CarWashNew";
    static constexpr int kPaymentLow = 30;
    static constexpr int kPaymentHigh = 79;

    int payLow() const override;
    int payHigh() const override;

protected:
    void startBayEffects() override;
    void stopBayEffects() override;

private:
    void warnMissingEffects();
};

}  // namespace game
