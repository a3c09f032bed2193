/*
 * Arming counts a fresh interval from now; disarming keeps the old due time.
 */
#include "game/forecourt/BenzinSpawner.h"

#include "engine/core/Time.h"

namespace game {

void BenzinSpawner::SetSpawnActive(bool active) {
    canSpawn = active;
    if (active) nextSpawnTime = time().time + drawInterval();
}

}  // namespace game
