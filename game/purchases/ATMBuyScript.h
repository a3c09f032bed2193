// ATMBuyScript: the buy point of an ATM: buying one switches nothing beyond the buy group and the markers.
// Each buy method writes the key of its own slot (it does not read UrunNo), so an instance's
// button is bound to the method of that instance's slot.
#pragma once

#include "game/purchases/BuyPoint.h"

namespace game {

class ATMBuyScript : public BuyPoint {
    RS_COMPONENT(ATMBuyScript)
public:
    // Scene-bound buy methods, one per slot.
    void UrunBuy() { buySlot(1, UnlockAt::None); }
    void UrunBuy2() { buySlot(2, UnlockAt::None); }
    void UrunBuy3() { buySlot(3, UnlockAt::None); }
    void UrunBuy4() { buySlot(4, UnlockAt::None); }
    void UrunBuy5() { buySlot(5, UnlockAt::None); }

    static constexpr int kSlots = 5;

protected:
    const char* slotKey(int slot) const override;
};

}  // namespace game
