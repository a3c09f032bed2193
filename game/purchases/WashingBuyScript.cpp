// WashingBuyScript: its owned keys.
#include "game/purchases/WashingBuyScript.h"

namespace game {

const char* WashingBuyScript::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"WashingBuy1", "WashingBuy2"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

}  // namespace game
