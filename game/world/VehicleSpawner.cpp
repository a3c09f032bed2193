// The traffic spawner's start-up test and spawn attempt.
#include "game/world/VehicleSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void VehicleSpawner::onFirstFrame() {
    if (!vehiclePrefabs.empty() && !spawnPoints.empty()) {
        nextSpawnTime = time().time + GetRandomSpawnInterval();
    } else {
        rs::log::error(kMissingError);
        canSpawn = false;
    }
}

void VehicleSpawner::SpawnVehicle() {
    // The arrays are tested in the first-frame step; this guard only keeps a direct call on an
    // empty spawner from indexing nothing.
    if (vehiclePrefabs.empty() || spawnPoints.empty()) return;
    const int t = random().range(0, static_cast<int>(vehiclePrefabs.size()));
    const int p = random().range(0, static_cast<int>(spawnPoints.size()));
    copyAt(vehiclePrefabs[static_cast<std::size_t>(t)], p);
}

}  // namespace game
