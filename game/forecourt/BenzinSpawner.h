// BenzinSpawner: one pump's fuel customers, one car at a time. Copies go to the scene root; a
// failed attempt leaves the spawner armed, so the warning repeats every interval.
#pragma once

#include "game/common/GatedSpawner.h"

namespace game {

class BenzinSpawner : public GatedSpawner {
    RS_COMPONENT(BenzinSpawner)
public:
    // Scene-bound: arms (with a fresh interval) or disarms the spawner.
    void SetSpawnActive(bool active);
};

}  // namespace game
