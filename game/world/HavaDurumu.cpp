// Starting the weather effect.
#include "game/world/HavaDurumu.h"

namespace game {

void HavaDurumu::onFirstFrame() {
    if (rs::ParticleEffect* p = yagmurParticle.get()) p->play();
    else warnOnce("yagmurParticle", "HavaDurumu: yagmurParticle is not linked");
}

}  // namespace game
