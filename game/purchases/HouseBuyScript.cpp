// HouseBuyScript: its owned keys and what owning a slot switches.
#include "game/purchases/HouseBuyScript.h"

#include "game/common/PurchaseLinks.h"

namespace game {

const char* HouseBuyScript::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"HouseBuy1"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

void HouseBuyScript::unlock(int slot) {
    (void)slot;
    switchLinked(*this, EvKapi, true, "EvKapi");
}

}  // namespace game
