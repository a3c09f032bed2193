// The double door's opening zone.
#include "game/world/KapiKontrol.h"

#include "engine/physics/Collider.h"
#include "game/world/DoorParts.h"

namespace game {

// Shows the open button while the player is in the zone and runs the opening when it is pressed.
// KapiOpen only starts the KapiAc routine, which spreads the work over time and ends by handing
// the door to the other zone.
void KapiKontrol::onTriggerEnter(rs::Collider& other) {
    if (door::isPlayer(other)) door::setActive(*this, KapiAcButton, "KapiKontrol: KapiAcButton is not linked", true);
}

void KapiKontrol::onTriggerLeave(rs::Collider& other) {
    if (door::isPlayer(other)) door::setActive(*this, KapiAcButton, "KapiKontrol: KapiAcButton is not linked", false);
}

void KapiKontrol::KapiOpen() { startRoutine(KapiAc()); }

rs::Routine KapiKontrol::KapiAc() {
    door::playClip(*this, kapi1, "KapiKontrol: kapi1 is not linked", "KapiOpen1");
    door::playClip(*this, kapi2, "KapiKontrol: kapi2 is not linked", "KapiOpen2");
    door::playSound(*this, kapiSes, "KapiKontrol: kapiSes is not linked");
    // The player may still be standing in the zone, so the button is hidden here rather than left
    // to onTriggerLeave.
    door::setActive(*this, KapiAcButton, "KapiKontrol: KapiAcButton is not linked", false);
    co_await rs::waitSeconds(kHandOverSeconds);
    door::setActive(*this, DigerKapiTrig, "KapiKontrol: DigerKapiTrig is not linked", true);
    object().setActive(false);
}

}  // namespace game
