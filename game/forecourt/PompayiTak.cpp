/*
 * Guards the insert prompt with a test of which nozzle is carried, then runs the filling as a
 * timed routine. The insert moves the nozzle, sets PompaOK to end the look test and starts
 * GazDoluyo, which steps the status text and sound and finally swaps this prompt's object for the
 * hang-up point.
 */
#include "game/forecourt/PompayiTak.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"
#include "game/common/LookAtPrompt.h"
#include "game/forecourt/NozzlePose.h"

namespace game {

// The language is read at each status change, with 0 when none is stored, so a new choice shows
// from the next status on.
void PompayiTak::setStatus(const LanguageTexts& texts) {
    if (rs::Text3D* t = DurumTexti.get()) t->text = pickText(texts, store().getInt(kLanguageKey, 0));
}

void PompayiTak::onFirstFrame() {
    LookAtPrompt::hide(uiCanvas);
    kamera = rs::Camera::main(world());
    setStatus(WaitingStatusTexts);
}

void PompayiTak::onFrame() {
    if (PompaOK) return;
    if (!carriedOwnNozzle()) {
        if (rs::GameObject* canvas = uiCanvas.get()) canvas->setActive(false);
        objeyeBakiyor = false;
        return;
    }
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, objeyeBakiyor);
}

rs::GameObject* PompayiTak::carriedOwnNozzle() const {
    rs::GameObject* carried = world().findByTag("PumpCollider");
    const rs::GameObject* nozzle = objectToTeleport.get();
    if (!carried || !nozzle) return nullptr;
    // The marker rides in the player's hold beside whichever nozzle was taken.
    const rs::GameObject* hold = carried->parent();
    // Climbs from this pump's nozzle through its parents until it meets the marker's parent.
    // Another pump's nozzle in the hold leaves this one outside it, so the climb runs out and
    // gives nullptr. A marker without a parent also gives nullptr, as the loop ends before it
    // could compare a null object.
    for (const rs::GameObject* o = nozzle->parent(); o; o = o->parent())
        if (o == hold) return carried;
    return nullptr;
}

void PompayiTak::PompayiTak2() {
    // Tested again here because the button calls this directly, not by way of onFrame.
    rs::GameObject* carried = carriedOwnNozzle();
    if (!carried) return;  // no nozzle in hand, or another pump's
    PumpCollider = carried;
    carried->setActive(false);
    if (rs::AudioSource* s = ses.get()) s->play();
    moveNozzle(objectToTeleport, targetObject, BurayaTeleport);
    if (rs::GameObject* button = PompayiAlUI.get()) button->setActive(false);
    PompaOK = true;
    startRoutine(GazDoluyo());
}

void PompayiTak::DoluyorTextLang() { setStatus(kFillingTexts); }

void PompayiTak::BittiTextLang() { setStatus(kDoneTexts); }

// Filling takes about 11 to 31 seconds in all: 1 second before the flow sound, then a random 10 to
// 30. Links are fetched anew after each wait, since their objects may have gone meanwhile.
rs::Routine PompayiTak::GazDoluyo() {
    if (rs::Text3D* t = DurumTexti.get()) t->color = kFillingColor;
    DoluyorTextLang();
    co_await rs::waitSeconds(1.0f);

    if (rs::AudioSource* flow = GazDolmaSesi.get()) flow->play();
    co_await rs::waitSeconds(random().range(10.0f, 30.0f));

    if (rs::AudioSource* flow = GazDolmaSesi.get()) flow->stop();
    if (rs::Text3D* t = DurumTexti.get()) t->color = kDoneColor;
    BittiTextLang();
    // Switching this prompt's own object off ends this routine once it next waits; the rest of
    // this step still runs.
    object().setActive(false);
    if (rs::GameObject* hangUp = PompayiCekObject.get()) hangUp->setActive(true);
}

}  // namespace game
