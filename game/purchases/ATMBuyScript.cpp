// ATMBuyScript: its owned keys and what owning a slot switches.
#include "game/purchases/ATMBuyScript.h"

#include "game/common/PurchaseLinks.h"

namespace game {

const char* ATMBuyScript::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"ATMBuy1", "ATMBuy2", "ATMBuy3", "ATMBuy4", "ATMBuy5"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

}  // namespace game
