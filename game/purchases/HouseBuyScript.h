// HouseBuyScript: the buy point of the house: buying it switches the house door on.
// Each buy method writes the key of its own slot (it does not read UrunNo), so an instance's
// button is bound to the method of that instance's slot.
#pragma once

#include "game/purchases/BuyPoint.h"

namespace game {

class HouseBuyScript : public BuyPoint {
    RS_COMPONENT(HouseBuyScript)
public:
    rs::ObjectRef EvKapi;  // the house door object

    // Scene-bound buy methods, one per slot.
    void HouseSatinAl() { buySlot(1, UnlockAt::BeforeRefresh); }

    static constexpr int kSlots = 1;

protected:
    const char* slotKey(int slot) const override;
    void unlock(int slot) override;
};

}  // namespace game
