// The bag-drawn spawner's template draw, its bag filling and its arming operation.
#include "game/common/BagGatedSpawner.h"

#include "game/common/NoRepeatDraw.h"

namespace game {

void BagGatedSpawner::onFirstFrame() {
    GatedSpawner::onFirstFrame();
    NoRepeatDraw::InitializeAvailableVehicles(availableVehicles, vehiclePrefabs);
}

void BagGatedSpawner::CanSpawnTrue() { canSpawn = true; }

int BagGatedSpawner::drawTemplate() {
    const int drawn = NoRepeatDraw::draw(random(), availableVehicles, vehiclePrefabs);
    if (drawn < 0) return 0;  // unreachable: the spawn step copies only from a non-empty array
    const rs::ObjectRef chosen = availableVehicles[static_cast<std::size_t>(drawn)];
    NoRepeatDraw::remove(availableVehicles, chosen);
    const int index = NoRepeatDraw::indexIn(vehiclePrefabs, chosen);
    return index < 0 ? 0 : index;
}

}  // namespace game
