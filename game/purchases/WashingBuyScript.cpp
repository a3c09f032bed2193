// WashingBuyScript: its owned keys and what owning a slot switches.
#include "game/purchases/WashingBuyScript.h"

#include "game/purchases/PurchaseLinks.h"

namespace game {

const char* WashingBuyScript::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"WashingBuy1", "WashingBuy2"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

void WashingBuyScript::unlock(int slot) {
    (void)slot;
    switchLinked(*this, ChargingAraba, true, "ChargingAraba");
}

}  // namespace game
