// What owning a bay's slot switches.
#include "game/common/BayBuyPoint.h"

#include "game/purchases/PurchaseLinks.h"

namespace game {

void BayBuyPoint::unlock(int slot) {
    (void)slot;
    switchLinked(*this, ChargingAraba, true, "ChargingAraba");
}

}  // namespace game
