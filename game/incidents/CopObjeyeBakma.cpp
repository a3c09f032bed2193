// The bin's prompt and throw.
#include "game/incidents/CopObjeyeBakma.h"

#include "engine/core/GameObject.h"
#include "game/common/LookAtPrompt.h"
#include "game/incidents/CopSpawn.h"

namespace game {

void CopObjeyeBakma::onFirstFrame() { LookAtPrompt::hide(uiCanvas); }

// The held garbage is one object switched on and off, so its active state tells whether the player
// holds any; a missing object counts as empty hands.
bool CopObjeyeBakma::holding() const {
    const rs::GameObject* held = cop.get();
    return held && held->activeSelf();
}

void CopObjeyeBakma::onFrame() {
    if (!cop) warnOnce("cop", "CopObjeyeBakma: cop (elde tutulan çöp) yok");
    if (!holding()) {
        LookAtPrompt::hide(uiCanvas);
        return;
    }
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, objeyeBakiyor);
}

void CopObjeyeBakma::CopuAt() {
    // A second press does nothing, since the first switched the object off, so RemoveCop runs once
    // per throw.
    if (!holding()) return;
    cop->setActive(false);
    if (CopSpawn* spawner = script.get()) spawner->RemoveCop();
    else warnOnce("script", "CopObjeyeBakma: script (CopSpawn) yok");
}

}  // namespace game
