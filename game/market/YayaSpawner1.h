// YayaSpawner1: the market's customer spawner, one customer at a time. Its templates come out
// of a NoRepeatDraw bag, copies go to the scene root, and every attempt disarms it, also one
// that only warned. A cashier-served customer re-arms it on arriving at the till; the player's
// answer re-arms it through CanSpawnTrue.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/common/GatedSpawner.h"

namespace game {

class YayaSpawner1 : public GatedSpawner {
    RS_COMPONENT(YayaSpawner1)
public:
    // Interval first (the base step), then the bag is filled.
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
