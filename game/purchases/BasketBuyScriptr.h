// BasketBuyScriptr: the buy point of the basketball court (slot 1) and the football pitch (slot 2): buying one switches its gate blocker off.
// Each buy method writes the key of its own slot (it does not read UrunNo), so an instance's
// button is bound to the method of that instance's slot.
#pragma once

#include "game/purchases/BuyPoint.h"

namespace game {

class BasketBuyScriptr : public BuyPoint {
    RS_COMPONENT(BasketBuyScriptr)
public:
    rs::ObjectRef KapiCollider;  // the basketball court's gate blocker
    rs::ObjectRef KapiColliderSoccer;  // the football pitch's gate blocker

    // Scene-bound buy methods, one per slot.
    void UrunBuy() { buySlot(1, UnlockAt::AfterRefresh); }
    void UrunBuySoccer() { buySlot(2, UnlockAt::AfterRefresh); }

    static constexpr int kSlots = 2;

protected:
    const char* slotKey(int slot) const override;
    void unlock(int slot) override;
};

}  // namespace game
