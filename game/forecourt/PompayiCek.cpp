/*
 * Runs the hang-up prompt until PompayiCek2 returns the nozzle, then hands over to a payment
 * routine whose callback sends the car off. Nothing in this class clears PompaOK, so one hang-up
 * ends its look test.
 */
#include "game/forecourt/PompayiCek.h"

#include "engine/core/World.h"
#include "game/common/LookAtPrompt.h"
#include "game/common/PaymentFeedback.h"
#include "game/forecourt/BenzinliktenGidenAraba.h"
#include "game/forecourt/NozzlePose.h"

namespace game {

void PompayiCek::onFirstFrame() {
    LookAtPrompt::hide(uiCanvas);
    kamera = rs::Camera::main(world());
}

void PompayiCek::onFrame() {
    if (PompaOK) return;
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, objeyeBakiyor);
}

void PompayiCek::PompayiCek2() {
    if (rs::AudioSource* s = ses.get()) s->play();
    // Undoes the switch-off in PompayaBak::PompayiTut, so the pump can be looked at again for the
    // next take.
    if (rs::BoxCollider* pump = pompaBakBoxCollider.get()) pump->setEnabled(true);
    moveNozzle(objectToTeleport, targetObject, BurayaTeleport);
    if (rs::Text3D* t = DurumTexti.get()) t->setEnabled(false);
    if (rs::GameObject* button = PompayiAlUI.get()) button->setActive(false);
    PompaOK = true;
    startRoutine(PompaCekBeklet());
}

rs::Routine PompayiCek::PompaCekBeklet() {
    // The callback captures this, so the component must still exist when the payment routine calls
    // it.
    return PaymentFeedback(*this, kPaymentLow, kPaymentHigh, [this] {
        if (rs::AudioSource* engineSound = ArabaSesi.get()) engineSound->setEnabled(true);
        if (BenzinliktenGidenAraba* leave = script.get()) {
            leave->setEnabled(true);
            leave->StartON();
        }
    });
}

}  // namespace game
