// The waiting customer's look-at prompt, gated by its armed flag.
#include "game/market/MusteriBak.h"

#include "game/common/LookAtPrompt.h"

namespace game {

void MusteriBak::onFirstFrame() {
    kamera = rs::Camera::main(world());
    LookAtPrompt::hide(uiCanvas);
}

void MusteriBak::onFrame() {
    if (!scriptAktif) return;
    bool looking = false;  // this prompt keeps no looking flag
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, looking);
}

}  // namespace game
