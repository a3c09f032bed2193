/*
 * Compares game time with a stored deadline each frame and, while the gate is open, copies a
 * template and closes the gate. Each timed attempt draws a new deadline, even a failed one.
 * Subclasses steer the step through the virtual hooks.
 */
#include "game/common/GatedSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

float GatedSpawner::drawInterval() { return random().range(minSpawnInterval, maxSpawnInterval); }

void GatedSpawner::onFirstFrame() { nextSpawnTime = time().time + drawInterval(); }

void GatedSpawner::onFrame() {
    // The deadline keeps running out while the gate is closed: with a deadline of 27 s, rearming
    // at 40 s spawns on the next frame.
    if (!canSpawn) return;
    if (time().time >= nextSpawnTime) {
        SpawnVehicle();
        nextSpawnTime = time().time + drawInterval();
    }
}

int GatedSpawner::drawTemplate() { return random().range(0, static_cast<int>(vehiclePrefabs.size())); }

// Tests neither the gate nor the deadline, so a direct call spawns at once.
void GatedSpawner::SpawnVehicle() {
    if (vehiclePrefabs.empty() || spawnPoints.empty()) {
        rs::log::warn(kMissingTemplatesWarning);
        if (closesAfterFailure()) canSpawn = false;
        return;
    }
    int t = drawTemplate();
    int p = random().range(0, static_cast<int>(spawnPoints.size()));
    rs::GameObject* templ = vehiclePrefabs[static_cast<std::size_t>(t)].get();
    rs::GameObject* point = spawnPoints[static_cast<std::size_t>(p)].get();
    if (!templ || !point) {
        warnOnce("empty-entry", "GatedSpawner: a template or spawn point link is empty");
        if (closesAfterFailure()) canSpawn = false;
        return;
    }
    rs::GameObject& copy = world().copy(*templ, point->position(), point->rotation(), copyParent());
    copy.setActive(true);
    canSpawn = false;
}

}  // namespace game
