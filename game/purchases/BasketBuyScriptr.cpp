// BasketBuyScriptr: its owned keys and what owning a slot switches.
#include "game/purchases/BasketBuyScriptr.h"

#include "game/common/PurchaseLinks.h"

namespace game {

const char* BasketBuyScriptr::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"Basketball1", "Soccer1"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

void BasketBuyScriptr::unlock(int slot) {
    if (slot == 1) switchLinked(*this, KapiCollider, false, "KapiCollider");
    else switchLinked(*this, KapiColliderSoccer, false, "KapiColliderSoccer");
}

}  // namespace game
