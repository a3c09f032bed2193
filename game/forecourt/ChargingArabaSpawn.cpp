/*
 * Arming counts a fresh interval from now; disarming leaves the due time alone.
 */
#include "game/forecourt/ChargingArabaSpawn.h"

#include "engine/core/Time.h"

namespace game {

void ChargingArabaSpawn::SetSpawnActive(bool active) {
    canSpawn = active;
    if (active) nextSpawnTime = time().time + drawInterval();
}

}  // namespace game
