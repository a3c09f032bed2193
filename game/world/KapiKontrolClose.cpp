// The double door's closing zone.
#include "game/world/KapiKontrolClose.h"

#include "engine/physics/Collider.h"
#include "game/world/DoorParts.h"

namespace game {

// Mirrors the opening zone: the trigger callbacks switch the close button for the player, and
// KapiClose starts the KapiKapa routine. That routine starts both clips at once, then waits before
// it hands the door back.
void KapiKontrolClose::onTriggerEnter(rs::Collider& other) {
    if (door::isPlayer(other)) door::setActive(*this, KapiKapaButton, "KapiKontrolClose: KapiKapaButton is not linked", true);
}

void KapiKontrolClose::onTriggerLeave(rs::Collider& other) {
    if (door::isPlayer(other)) door::setActive(*this, KapiKapaButton, "KapiKontrolClose: KapiKapaButton is not linked", false);
}

void KapiKontrolClose::KapiClose() { startRoutine(KapiKapa()); }

rs::Routine KapiKontrolClose::KapiKapa() {
    door::playClip(*this, kapi1, "KapiKontrolClose: kapi1 is not linked", "KapiClose1");
    door::playClip(*this, kapi2, "KapiKontrolClose: kapi2 is not linked", "KapiClose2");
    // Hides the button without waiting for the player to walk out of the zone.
    door::setActive(*this, KapiKapaButton, "KapiKontrolClose: KapiKapaButton is not linked", false);
    co_await rs::waitSeconds(kHandOverSeconds);
    // The closing sound comes with the hand-over, a second after the press.
    door::playSound(*this, kapiSes, "KapiKontrolClose: kapiSes is not linked");
    door::setActive(*this, DigerKapiTrig2, "KapiKontrolClose: DigerKapiTrig2 is not linked", true);
    // Comes last, after the opening zone is on, when the routine has nothing left to do on this
    // object.
    object().setActive(false);
}

}  // namespace game
