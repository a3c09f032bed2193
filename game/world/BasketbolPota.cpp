// The hoop's answer to the basketball entering its zone.
#include "game/world/BasketbolPota.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

void BasketbolPota::onTriggerEnter(rs::Collider& other) {
    if (other.isTrigger || other.object().tag() != kBallTag) return;
    if (rs::AudioSource* s = linked(*this, sesKaynagi, "sesKaynagi")) s->play();
    if (rs::ParticleEffect* p = linked(*this, partikulSistemi, "partikulSistemi")) p->play();
}

}  // namespace game
