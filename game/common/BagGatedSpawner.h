// BagGatedSpawner: a one-at-a-time spawner whose templates come out of a NoRepeatDraw bag and
// whose every attempt disarms it, also one that only warned. Something outside (the copy once
// it is done, or a scene-bound CanSpawnTrue) arms it again. Not a scene class of its own: the
// spawners that work this way derive from it and register under their own names.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/common/GatedSpawner.h"

namespace game {

class BagGatedSpawner : public GatedSpawner {
public:
    // Interval first (the shared spawner's step), then the bag is filled.
    void onFirstFrame() override;
    // Scene-bound: arms the spawner and nothing else.
    void CanSpawnTrue();

    const std::vector<rs::ObjectRef>& bag() const { return availableVehicles; }

protected:
    // Draws from the bag and takes the drawn template out of it. Nothing reads the bag between
    // this draw and the copy that follows it, so taking it out here is the same as after the copy.
    int drawTemplate() override;
    bool closesAfterFailure() const override { return true; }

private:
    std::vector<rs::ObjectRef> availableVehicles;  // the NoRepeatDraw bag
};

}  // namespace game
