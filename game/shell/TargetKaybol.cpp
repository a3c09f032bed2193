// The guide marker's self-removal.
#include "game/shell/TargetKaybol.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void TargetKaybol::onTriggerEnter(rs::Collider& other) {
    if (other.object().tag() == kPlayerTag) object().remove();
}

}  // namespace game
