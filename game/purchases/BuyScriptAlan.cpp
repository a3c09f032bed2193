// BuyScriptAlan: its owned keys.
#include "game/purchases/BuyScriptAlan.h"

namespace game {

// Slots count from 1: slot 6 gives kKeys[5], while 0 or 7 gives nullptr, which callers skip.
const char* BuyScriptAlan::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"ChargingBuy1", "ChargingBuy2", "ChargingBuy3", "ChargingBuy4", "ChargingBuy5", "ChargingBuy6"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

}  // namespace game
