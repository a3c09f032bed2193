/*
 * Hands the nozzle to a new carrier and snaps it to a marker's pose; without a marker it stays
 * where it was.
 */
#include "game/forecourt/NozzlePose.h"

#include "engine/core/GameObject.h"

namespace game {

void moveNozzle(const rs::ObjectRef& nozzle, const rs::ObjectRef& carrier, const rs::ObjectRef& pose) {
    rs::GameObject* n = nozzle.get();
    if (!n) return;
    // Parent first: the local scale set below is relative to the new carrier.
    n->setParent(carrier.get(), true);
    if (rs::GameObject* p = pose.get()) {
        n->setPositionAndRotation(p->position(), p->rotation());
        n->setLocalScale(p->localScale());
    }
}

}  // namespace game
