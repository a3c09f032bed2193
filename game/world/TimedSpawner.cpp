// The free-running spawner's frame step, interval draw and copy.
#include "game/world/TimedSpawner.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

// Spawns copies at random intervals. onFrame checks the gate and the due time, then calls the
// subclass's SpawnVehicle, which can use copyAt to place a copy.
float TimedSpawner::GetRandomSpawnInterval() { return random().range(minSpawnInterval, maxSpawnInterval); }

void TimedSpawner::onFrame() {
    if (!gateOpen()) return;
    if (time().time >= nextSpawnTime) {
        SpawnVehicle();
        // Set whether or not the attempt made a copy, so a failed one also waits a full interval.
        nextSpawnTime = time().time + GetRandomSpawnInterval();
    }
}

// pointIndex must be a valid index into spawnPoints; only empty links are caught here.
rs::GameObject* TimedSpawner::copyAt(const rs::ObjectRef& templ, int pointIndex) {
    rs::GameObject* source = templ.get();
    rs::GameObject* point = spawnPoints[static_cast<std::size_t>(pointIndex)].get();
    if (!source || !point) {
        warnOnce("empty-entry", std::string(typeName()) + ": a template or spawn point link is empty");
        return nullptr;
    }
    rs::GameObject& copy = world().copy(*source, point->position(), point->rotation(), nullptr);
    copy.setActive(true);
    return &copy;
}

}  // namespace game
