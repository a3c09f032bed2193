// ChargingArabaSpawn: the customer spawner of a charging or wash bay, one car at a time. It runs
// once the bay's station object is switched on (bought); copies go under the spawner's own
// object, so they belong to the bay. A failed attempt leaves it armed, so the warning repeats
// every interval.
#pragma once

#include "game/common/GatedSpawner.h"

namespace game {

class ChargingArabaSpawn : public GatedSpawner {
    RS_COMPONENT(ChargingArabaSpawn)
public:
    // Scene-bound: arms (with a fresh interval) or disarms the spawner.
    void SetSpawnActive(bool active);

protected:
    rs::GameObject* copyParent() override { return &object(); }
};

}  // namespace game
