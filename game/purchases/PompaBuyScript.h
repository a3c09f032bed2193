// PompaBuyScript: the buy point of the two extra fuel pumps: buying one switches its fuel-customer object on.
// Each buy method writes the key of its own slot (it does not read UrunNo), so an instance's
// button is bound to the method of that instance's slot.
#pragma once

#include "game/purchases/BuyPoint.h"

namespace game {

class PompaBuyScript : public BuyPoint {
    RS_COMPONENT(PompaBuyScript)
public:
    rs::ObjectRef BenzinligeGelenAraba;  // pump 1's fuel-customer object
    rs::ObjectRef BenzinligeGelenAraba2;  // pump 2's fuel-customer object

    // Scene-bound buy methods, one per slot.
    void UrunBuy() { buySlot(1, UnlockAt::AfterRefresh); }
    void UrunBuy2() { buySlot(2, UnlockAt::AfterRefresh); }

    static constexpr int kSlots = 2;

protected:
    const char* slotKey(int slot) const override;
    void unlock(int slot) override;
};

}  // namespace game
