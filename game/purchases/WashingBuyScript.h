// WashingBuyScript: the buy point of a car-wash bay: buying one switches the bay's station object (with its customer spawner) on.
// Each buy method writes the key of its own slot (it does not read UrunNo), so an instance's
// button is bound to the method of that instance's slot.
#pragma once

#include "game/purchases/BayBuyPoint.h"

namespace game {

class WashingBuyScript : public BayBuyPoint {
    RS_COMPONENT(WashingBuyScript)
public:
    // Scene-bound buy methods, one per slot.
    void UrunBuy() { buySlot(1, UnlockAt::BeforeRefresh); }
    void UrunBuy2() { buySlot(2, UnlockAt::BeforeRefresh); }

    static constexpr int kSlots = 2;

protected:
    const char* slotKey(int slot) const override;
};

}  // namespace game
