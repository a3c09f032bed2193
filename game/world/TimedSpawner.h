// TimedSpawner: the free-running spawner of the traffic cars and the pedestrians. Each frame,
// when its gate allows and game time has reached the next-spawn time, it makes a spawn attempt
// and sets the next time one uniform interval [minSpawnInterval, maxSpawnInterval] later; the
// first attempt is due one interval after its first-frame step. A copy is placed at a uniformly
// drawn spawn point (its position and rotation), at the scene root, and switched on; copies run
// on their own and nothing limits how many are alive.
// The members choose the gate, the template draw and what happens without templates or points.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class TimedSpawner : public rs::Behaviour {
    RS_COMPONENT(TimedSpawner)
public:
    std::vector<rs::ObjectRef> vehiclePrefabs;  // inactive template objects
    std::vector<rs::ObjectRef> spawnPoints;
    float minSpawnInterval = 5;   // seconds
    float maxSpawnInterval = 10;  // seconds, inclusive

    void onFrame() override;

    // A uniform random float in [minSpawnInterval, maxSpawnInterval].
    float GetRandomSpawnInterval();

    virtual void SpawnVehicle() = 0;

protected:
    // Whether the frame step may spawn at all.
    virtual bool gateOpen() const { return true; }
    // Copies `templ` at spawnPoints[pointIndex] and switches the copy on. Returns the copy, or
    // nullptr (logged once) when the template or the point link is empty.
    rs::GameObject* copyAt(const rs::ObjectRef& templ, int pointIndex);

    float nextSpawnTime = 0;  // seconds of game time
};

}  // namespace game
