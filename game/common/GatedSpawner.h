// The one-at-a-time spawner: while canSpawn is set and the next-spawn time has passed, copies a
// template at a random spawn point, switches the copy on and waits (canSpawn false) until the
// copy, or a scene-bound operation, sets canSpawn again. Spawner classes derive from it and
// choose their template draw, where copies go and what a failed attempt does.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class GatedSpawner : public rs::Behaviour {
    RS_COMPONENT(GatedSpawner)
public:
    std::vector<rs::ObjectRef> vehiclePrefabs;  // inactive template objects
    std::vector<rs::ObjectRef> spawnPoints;
    float minSpawnInterval = 5;  // seconds
    float maxSpawnInterval = 10;  // seconds, inclusive
    bool canSpawn = true;

    // The warning of a spawner with nothing to copy or nowhere to put it.
    static constexpr const char* kMissingTemplatesWarning =
        "Araç prefabları veya spawn noktaları eksik! Lütfen ayarları kontrol edin.";

    void onFirstFrame() override;
    void onFrame() override;
    // The spawn step.
    void SpawnVehicle();

    float nextSpawn() const { return nextSpawnTime; }

protected:
    // Which template to copy (default: a uniform draw).
    virtual int drawTemplate();
    // Where the copy goes (default: the scene root).
    virtual rs::GameObject* copyParent() { return nullptr; }
    // Whether a failed spawn step also closes the gate (default: it stays open).
    virtual bool closesAfterFailure() const { return false; }

    float nextSpawnTime = 0;  // seconds of game time
    float drawInterval();
};

}  // namespace game
