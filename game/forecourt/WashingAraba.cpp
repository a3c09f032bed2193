/*
 * Supplies the payment range and bay effects that ServiceBayCar asks for. The base starts the
 * effects on arrival and stops them on the first frame, after the stay and just before the car is
 * removed, so stopping has to work when nothing is running.
 */
#include "game/forecourt/WashingAraba.h"

namespace game {

int WashingAraba::payLow() const { return kPaymentLow; }
int WashingAraba::payHigh() const { return kPaymentHigh; }

void WashingAraba::startBayEffects() {
    warnMissingEffects();
    if (rs::Animation* anim = WashAnim.get()) anim->play(kWashClip);
    if (rs::AudioSource* sound = carWashSes.get()) sound->play();
    // Holds pointers to the links, so the loop goes over the members themselves and not over
    // copies.
    for (const auto* spray : {&water1, &water2, &water3, &water4})
        if (rs::ParticleEffect* effect = spray->get()) effect->play();
}

void WashingAraba::stopBayEffects() {
    warnMissingEffects();
    // Only the wash clip: the bay's animation may hold other clips that are not ours to stop.
    if (rs::Animation* anim = WashAnim.get(); anim && anim->isPlaying() && anim->currentClip() == kWashClip) anim->stop();
    if (rs::AudioSource* sound = carWashSes.get()) sound->stop();
    for (const auto* spray : {&water1, &water2, &water3, &water4})
        if (rs::ParticleEffect* effect = spray->get()) effect->stop();
}

// Called at start and stop alike, because the null tests there skip an unset link silently. The
// four sprays share one key and one message.
void WashingAraba::warnMissingEffects() {
    if (!WashAnim) warnOnce("WashAnim", "WashingAraba: WashAnim is not set");
    if (!carWashSes) warnOnce("carWashSes", "WashingAraba: carWashSes is not set");
    if (!water1 || !water2 || !water3 || !water4) warnOnce("water", "WashingAraba: a water effect (water1 to water4) is not set");
}

}  // namespace game
