// HirsizSpawner: sends one thief at a time. A one-at-a-time spawner whose templates come out of
// a NoRepeatDraw bag; every attempt disarms it, also one that only warned. The thief re-arms it
// when he is removed, after his theft or his capture.
#pragma once

#include "game/common/BagGatedSpawner.h"

namespace game {

// The bag draw, the bag filling and CanSpawnTrue come from the shared bag-drawn spawner.
class HirsizSpawner : public BagGatedSpawner {
    RS_COMPONENT(HirsizSpawner)
};

}  // namespace game
