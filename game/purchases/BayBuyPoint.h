// BayBuyPoint: a buy point whose purchase, in whichever slot, switches one station object on
// (a charging bay or a wash bay, each with its customer spawner). The classes built on it
// differ only in their owned keys and their number of slots.
#pragma once

#include "engine/core/Handle.h"
#include "game/purchases/BuyPoint.h"

namespace game {

class BayBuyPoint : public BuyPoint {
public:
    rs::ObjectRef ChargingAraba;  // the bay's station object

protected:
    void unlock(int slot) override;
};

}  // namespace game
