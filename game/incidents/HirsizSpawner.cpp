// The thief spawner's bag of templates and its scene-bound arming.
#include "game/incidents/HirsizSpawner.h"

#include "game/common/NoRepeatDraw.h"

namespace game {

void HirsizSpawner::onFirstFrame() {
    GatedSpawner::onFirstFrame();
    NoRepeatDraw::InitializeAvailableVehicles(availableVehicles, vehiclePrefabs);
}

void HirsizSpawner::CanSpawnTrue() { canSpawn = true; }

int HirsizSpawner::drawTemplate() {
    const int drawn = NoRepeatDraw::draw(random(), availableVehicles, vehiclePrefabs);
    if (drawn < 0) return 0;  // the spawn step only draws from a non-empty array
    const rs::ObjectRef chosen = availableVehicles[static_cast<std::size_t>(drawn)];
    NoRepeatDraw::remove(availableVehicles, chosen);
    const int index = NoRepeatDraw::indexIn(vehiclePrefabs, chosen);
    return index < 0 ? 0 : index;
}

}  // namespace game
