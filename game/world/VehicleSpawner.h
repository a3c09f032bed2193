// VehicleSpawner: the background traffic. A TimedSpawner gated by canSpawn that draws its car
// template uniformly (repeats allowed). Without templates or spawn points it logs one error in
// its first-frame step and switches itself off for good (canSpawn false).
#pragma once

#include "game/world/TimedSpawner.h"

namespace game {

class VehicleSpawner : public TimedSpawner {
    RS_COMPONENT(VehicleSpawner)
public:
    static constexpr const char* kMissingError = "Vehicle prefabs or spawn points are not set!";

    bool canSpawn = true;

    void onFirstFrame() override;
    // The spawn attempt: a template index, then a spawn-point index, both uniform; the copy is
    // placed at the point and switched on.
    void SpawnVehicle() override;

protected:
    bool gateOpen() const override { return canSpawn; }
};

}  // namespace game
