// BuyScriptAlan: its owned keys and what owning a slot switches.
#include "game/purchases/BuyScriptAlan.h"

#include "game/purchases/PurchaseLinks.h"

namespace game {

const char* BuyScriptAlan::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"ChargingBuy1", "ChargingBuy2", "ChargingBuy3", "ChargingBuy4", "ChargingBuy5", "ChargingBuy6"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

void BuyScriptAlan::unlock(int slot) {
    (void)slot;
    switchLinked(*this, ChargingAraba, true, "ChargingAraba");
}

}  // namespace game
