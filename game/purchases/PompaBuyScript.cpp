// PompaBuyScript: its owned keys and what owning a slot switches.
#include "game/purchases/PompaBuyScript.h"

#include "game/common/PurchaseLinks.h"

namespace game {

const char* PompaBuyScript::slotKey(int slot) const {
    static constexpr const char* kKeys[kSlots] = {"PompaBuy1", "PompaBuy2"};
    return slot >= 1 && slot <= kSlots ? kKeys[slot - 1] : nullptr;
}

void PompaBuyScript::unlock(int slot) {
    if (slot == 1) switchLinked(*this, BenzinligeGelenAraba, true, "BenzinligeGelenAraba");
    else switchLinked(*this, BenzinligeGelenAraba2, true, "BenzinligeGelenAraba2");
}

}  // namespace game
