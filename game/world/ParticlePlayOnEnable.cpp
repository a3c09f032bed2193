// Playing an effect whenever its object comes on.
#include "game/world/ParticlePlayOnEnable.h"

namespace game {

void ParticlePlayOnEnable::onEnable() {
    if (rs::ParticleEffect* p = effect.get()) p->play();
    else warnOnce("effect", "ParticlePlayOnEnable: effect is not linked");
}

}  // namespace game
