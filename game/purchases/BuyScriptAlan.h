// BuyScriptAlan: the buy point of an electric-car charging bay: buying one switches the bay's station object (with its customer spawner) on.
// Each buy method writes the key of its own slot (it does not read UrunNo), so an instance's
// button is bound to the method of that instance's slot.
#pragma once

#include "game/purchases/BayBuyPoint.h"

namespace game {

class BuyScriptAlan : public BayBuyPoint {
    RS_COMPONENT(BuyScriptAlan)
public:
    // Scene-bound buy methods, one per slot.
    void UrunBuy() { buySlot(1, UnlockAt::BeforeRefresh); }
    void UrunBuy2() { buySlot(2, UnlockAt::BeforeRefresh); }
    void UrunBuy3() { buySlot(3, UnlockAt::BeforeRefresh); }
    void UrunBuy4() { buySlot(4, UnlockAt::BeforeRefresh); }
    void UrunBuy5() { buySlot(5, UnlockAt::BeforeRefresh); }
    void UrunBuy6() { buySlot(6, UnlockAt::BeforeRefresh); }

    static constexpr int kSlots = 6;

protected:
    const char* slotKey(int slot) const override;
};

}  // namespace game
