// The scene fields and the spawn operation every one-at-a-time spawner registers. Spawner
// classes list them through this helper rather than inheriting GatedSpawner's entry, so their
// registration does not depend on the shared spawner having been registered first.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "game/common/GatedSpawner.h"

namespace game {

// Adds the shared spawner's fields and SpawnVehicle to `b`, in that order; returns `b` so the
// class's own operations can follow.
template <class Spawner>
rs::TypeBuilder<Spawner> gatedSpawnerFields(rs::TypeBuilder<Spawner> b) {
    return b.field("vehiclePrefabs", &GatedSpawner::vehiclePrefabs, rs::Required)
        .field("spawnPoints", &GatedSpawner::spawnPoints, rs::Required)
        .field("minSpawnInterval", &GatedSpawner::minSpawnInterval)
        .field("maxSpawnInterval", &GatedSpawner::maxSpawnInterval)
        .field("canSpawn", &GatedSpawner::canSpawn)
        .op("SpawnVehicle", &GatedSpawner::SpawnVehicle);
}

}  // namespace game
