// What owning a bay's slot switches.
#include "game/purchases/BayBuyPoint.h"

#include "game/common/PurchaseLinks.h"

namespace game {

void BayBuyPoint::unlock(int slot) {
    (void)slot;
    switchLinked(*this, ChargingAraba, true, "ChargingAraba");
}

}  // namespace game
