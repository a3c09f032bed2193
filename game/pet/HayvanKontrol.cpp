// The dog button's first-frame restore and its press: let go, not enough, or buy.
#include "game/pet/HayvanKontrol.h"

#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/common/OwnershipTogglePress.h"
#include "game/common/CoinPurchase.h"
#include "game/common/NotEnoughPanel.h"

namespace game {

OwnershipToggleButton HayvanKontrol::button() {
    using B = OwnershipToggleButton;
    // Each link is followed by its own field name, so the two must be moved together if this list
    // is changed.
    return B(kOwnedKey, kPrice, B::kDogTexts, {dog, "dog", dogButton, "dogButton", dogButtonText, "dogButtonText"});
}

void HayvanKontrol::refreshMoney() { MoneyLabelRefresh(readBalance(store()), {&paraText, &paraText2}); }

void HayvanKontrol::onFirstFrame() {
    // Fills the cached balance before the first press can hand it on.
    mevcutPara = readBalance(store());
    refreshMoney();
    const OwnershipToggleButton b = button();
    // Ownership is read from the store, so a dog bought in an earlier run is shown without a
    // press.
    b.show(*this, b.owned(store()));
}

void HayvanKontrol::NotEnoughCoins() { NotEnoughPanel(*this, NotEnough, "NotEnough"); }

void HayvanKontrol::Dog1Buy() {
    // The command panel goes along by address with its name, apart from the links every such
    // button press takes.
    pressOwnershipToggle(*this, button(), {mevcutPara, paraText, paraText2, clickSes, BuySes, NotEnough, reklamScript},
                         &KopekCagirma, "KopekCagirma");
}

}  // namespace game
