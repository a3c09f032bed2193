// The pedestrian spawner's bag fill and spawn attempt.
#include "game/world/YayaSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/common/GatedSpawner.h"
#include "game/common/NoRepeatDraw.h"

namespace game {

void YayaSpawner::onFirstFrame() {
    // An absolute game time, so the first attempt falls one random interval after the start.
    nextSpawnTime = time().time + GetRandomSpawnInterval();
    InitializeAvailableVehicles();
}

void YayaSpawner::InitializeAvailableVehicles() { NoRepeatDraw::InitializeAvailableVehicles(availableVehicles, vehiclePrefabs); }

void YayaSpawner::SpawnVehicle() {
    if (vehiclePrefabs.empty() || spawnPoints.empty()) {
        rs::log::warn(GatedSpawner::kMissingTemplatesWarning);
        return;
    }
    const int drawn = NoRepeatDraw::draw(random(), availableVehicles, vehiclePrefabs);
    // A negative result means no template was drawn; it must be caught before the cast to an
    // unsigned index.
    if (drawn < 0) return;
    const int point = random().range(0, static_cast<int>(spawnPoints.size()));
    // Taken by value: the removal below changes the bag, and a reference into it could then refer
    // to another element or to none.
    const rs::ObjectRef chosen = availableVehicles[static_cast<std::size_t>(drawn)];
    copyAt(chosen, point);
    NoRepeatDraw::remove(availableVehicles, chosen);
}

}  // namespace game
