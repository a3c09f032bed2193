// YayaSpawner: the pedestrians. A TimedSpawner without a gate whose templates come out of a
// NoRepeatDraw bag, so each cycle of the bag sends every template once. Without templates or
// spawn points each attempt writes the missing-templates warning and copies nothing; the next
// attempt comes one interval later. Nothing stops it but the end of the scene.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/world/TimedSpawner.h"

namespace game {

class YayaSpawner : public TimedSpawner {
    RS_COMPONENT(YayaSpawner)
public:
    // The first interval, then the bag is filled.
    void onFirstFrame() override;
    // The spawn attempt: the template from the bag, then a uniform spawn point; the copy is
    // placed there and switched on, and the template leaves the bag.
    void SpawnVehicle() override;
    // Appends every template to the bag (the NoRepeatDraw fill).
    void InitializeAvailableVehicles();


private:
    std::vector<rs::ObjectRef> availableVehicles;  // the NoRepeatDraw bag
};

}  // namespace game
