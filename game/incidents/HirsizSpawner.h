// HirsizSpawner: sends one thief at a time. A one-at-a-time spawner whose templates come out of
// a NoRepeatDraw bag; every attempt disarms it, also one that only warned. The thief re-arms it
// when he is removed, after his theft or his capture.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/common/GatedSpawner.h"

namespace game {

class HirsizSpawner : public GatedSpawner {
    RS_COMPONENT(HirsizSpawner)
public:
    // Interval first (the shared spawner's step), then the bag is filled.
    void onFirstFrame() override;
    // Scene-bound: arms the spawner and nothing else.
    void CanSpawnTrue();

    const std::vector<rs::ObjectRef>& bag() const { return availableVehicles; }

protected:
    // Draws from the bag and takes the drawn template out of it; nothing reads the bag between
    // this draw and the copy that follows, so taking it out here equals taking it out after.
    int drawTemplate() override;
    bool closesAfterFailure() const override { return true; }

private:
    std::vector<rs::ObjectRef> availableVehicles;  // the NoRepeatDraw bag
};

}  // namespace game
