// YayaSpawner1: the market's customer spawner, one customer at a time. Its templates come out
// of a NoRepeatDraw bag, copies go to the scene root, and every attempt disarms it, also one
// that only warned. A cashier-served customer re-arms it on arriving at the till; the player's
// answer re-arms it through CanSpawnTrue.
#pragma once

#include "game/common/BagGatedSpawner.h"

namespace game {

// The bag draw, the bag filling and CanSpawnTrue come from the shared bag-drawn spawner.
class YayaSpawner1 : public BagGatedSpawner {
    RS_COMPONENT(YayaSpawner1)
};

}  // namespace game
