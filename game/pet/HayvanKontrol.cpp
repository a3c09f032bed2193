// The dog button's first-frame restore and its press: let go, not enough, or buy.
#include "game/pet/HayvanKontrol.h"

#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/purchases/CoinPurchase.h"
#include "game/purchases/NotEnoughPanel.h"
#include "game/purchases/PurchaseLinks.h"

namespace game {

OwnershipToggleButton HayvanKontrol::button() {
    using B = OwnershipToggleButton;
    return B(kOwnedKey, kPrice, B::kDogTexts, {dog, "dog", dogButton, "dogButton", dogButtonText, "dogButtonText"});
}

void HayvanKontrol::refreshMoney() { MoneyLabelRefresh(readBalance(store()), {&paraText, &paraText2}); }

void HayvanKontrol::onFirstFrame() {
    mevcutPara = readBalance(store());
    refreshMoney();
    const OwnershipToggleButton b = button();
    b.show(*this, b.owned(store()));
}

void HayvanKontrol::NotEnoughCoins() { NotEnoughPanel(*this, NotEnough, "NotEnough"); }

void HayvanKontrol::Dog1Buy() {
    const OwnershipToggleButton b = button();
    mevcutPara = readBalance(store());
    refreshMoney();

    if (b.owned(store())) {
        b.setOwned(store(), false);
        b.show(*this, false);
        switchLinked(*this, KopekCagirma, false, "KopekCagirma");
        playLinked(*this, clickSes, "clickSes");
        return;
    }

    if (mevcutPara < b.fee()) {
        NotEnoughCoins();
        return;
    }

    b.setOwned(store(), true);
    b.show(*this, true);
    playLinked(*this, BuySes, "BuySes");
    mevcutPara = deductPrice(store(), mevcutPara, b.fee());
    refreshMoney();
    switchLinked(*this, KopekCagirma, true, "KopekCagirma");
    if (Reklam* reklam = linked(*this, reklamScript, "reklamScript")) reklam->showInterstitialAd();
}

}  // namespace game
