// The needs bars: drain, fatigue colours, the yawn loop and the forced sleep.
#include "game/player/YorgunlukController.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/player/YatakBak.h"

namespace game {

// Drains three needs late in each frame, copies them to their sliders and colours the fatigue
// fill. Fatigue alone has consequences: at one threshold it starts the yawn loop, at another it
// sends the player to bed through YatakBak, each behind its own flag.
void YorgunlukController::setSliders() {
    if (rs::Slider* s = yorgunlukSlider.get()) s->value = yorgunlukDegeri;
    else warnOnce("yorgunlukSlider", "YorgunlukController: yorgunlukSlider is not linked");
    if (rs::Slider* s = HungrySlider.get()) s->value = hungryDegeri;
    else warnOnce("HungrySlider", "YorgunlukController: HungrySlider is not linked");
    if (rs::Slider* s = SusuzlukSlider.get()) s->value = susuzlukDegeri;
    else warnOnce("SusuzlukSlider", "YorgunlukController: SusuzlukSlider is not linked");
}

void YorgunlukController::setFatigueColor(const rs::Color& c) {
    if (rs::Image* fill = yorgunlukImage.get()) fill->color = c;
    else warnOnce("yorgunlukImage", "YorgunlukController: yorgunlukImage is not linked");
}

// Shows the starting values before the first drain.
void YorgunlukController::onFirstFrame() { setSliders(); }

void YorgunlukController::onLateFrame() {
    const float dt = time().deltaTime;
    yorgunlukDegeri -= dt * kFatigueDrain;
    hungryDegeri -= dt * kHungerDrain;
    susuzlukDegeri -= dt * kThirstDrain;

    setSliders();

    // Above 1 no band holds and the fill keeps the colour the scene gives it.
    for (const Band& band : kBands)
        if (yorgunlukDegeri <= band.atMost) setFatigueColor(band.color);

    // The condition stays true on later frames, so without the flag each of them would start
    // another yawn loop.
    if (yorgunlukDegeri <= kYawnFrom && !isOnceExecuted) {
        startRoutine(YorgunlukBelirti());
        isOnceExecuted = true;
    }

    if (yorgunlukDegeri <= kForcedSleepAt) {
        // Comes after the band loop, where the last matching band wins, so this colour has the
        // final say.
        setFatigueColor(kBands[3].color);
        if (!isOnceExecuted2) {
            if (YatakBak* bed = scriptYatak.get()) bed->Uyu();
            else warnOnce("scriptYatak", "YorgunlukController: scriptYatak is not linked, no forced sleep");
            // Set even when no bed is linked, so the attempt is made once. Uyu() has no guard and
            // fatigue stays low during the 10 second sleep; at 60 frames a second, about 600
            // sleeps would start without this flag.
            isOnceExecuted2 = true;
        }
    }
}

rs::Routine YorgunlukController::YorgunlukBelirti() {
    // Never looks at the fatigue again: it yawns until the scene reloads.
    for (;;) {
        // The first yawn comes as soon as the routine starts; the waits follow it.
        if (rs::GameObject* eyes = GozKapanma.get()) eyes->setActive(true);
        if (rs::Animation* anim = GozKapanmaAnim.get()) anim->play();
        if (rs::AudioSource* yawn = EsnemeSes.get()) yawn->play();
        co_await rs::waitSeconds(kEyesClosedSeconds);

        if (rs::GameObject* eyes = GozKapanma.get()) eyes->setActive(false);
        co_await rs::waitSeconds(kEyesOpenSeconds);
    }
}

}  // namespace game
