// The zone protocol and the buy method the six buy-point classes share.
#include "game/purchases/BuyPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/common/CoinPurchase.h"
#include "game/common/NotEnoughPanel.h"
#include "game/common/PurchaseLinks.h"

namespace game {

// Restores the purchase of this instance's own slot: a null key (UrunNo still 0, say) or a stored
// value other than 1 leaves the scene as it stands. No coins are spent here, and since unlock() is
// shared with buySlot(), an override has to give the same result when repeated at each load.
void BuyPoint::onCreate() {
    const char* key = slotKey(UrunNo);
    if (!key || store().getInt(key, 0) != 1) return;
    switchLinked(*this, DolarText, false, "DolarText");
    switchLinked(*this, cylinderText, false, "cylinderText");
    unlock(UrunNo);
}

void BuyPoint::onFirstFrame() {
    refreshMoneyLabels();
    if (rs::Label* price = linked(*this, FiyatText, "FiyatText")) price->text = formatMoney(Fiyat);
}

// The tag test has to match the one in onTriggerLeave, or another collider leaving the zone would
// close the panel on the player.
void BuyPoint::onTriggerEnter(rs::Collider& other) {
    if (other.object().tag() != "Player") return;
    switchLinked(*this, objectToActivate, true, "objectToActivate");
    refreshMoneyLabels();
}

void BuyPoint::onTriggerLeave(rs::Collider& other) {
    if (other.object().tag() != "Player") return;
    switchLinked(*this, objectToActivate, false, "objectToActivate");
}

void BuyPoint::NotEnough() { NotEnoughPanel(*this, NotEnoughGame, "NotEnoughGame"); }

void BuyPoint::refreshMoneyLabels() {
    if (!paraText.isSet()) warnUnlinked(*this, "paraText");
    if (!paraText2.isSet()) warnUnlinked(*this, "paraText2");
    MoneyLabelRefresh(readBalance(store()), {&paraText, &paraText2});
}

// The null-key test comes first, so a slot the class lacks costs nothing. Unlocking, the label
// refresh and the advert wait for CoinPurchase's result, so a failed buy reaches none of them.
// UnlockAt::None skips unlock() altogether.
void BuyPoint::buySlot(int slot, UnlockAt at) {
    const char* key = slotKey(slot);
    if (!key) return;
    const bool bought = CoinPurchase(
        store(), Fiyat, key, mevcutPara_, [this] { NotEnough(); },
        [this] {
            playLinked(*this, BuySound, "BuySound");
            playLinked(*this, konfeti, "konfeti");
            switchLinked(*this, UrunAlGenel, false, "UrunAlGenel");
            switchLinked(*this, DolarText, false, "DolarText");
            switchLinked(*this, cylinderText, false, "cylinderText");
        });
    if (!bought) return;
    if (at == UnlockAt::BeforeRefresh) unlock(slot);
    refreshMoneyLabels();
    if (at == UnlockAt::AfterRefresh) unlock(slot);
    if (Reklam* reklam = linked(*this, reklamScript, "reklamScript")) reklam->showInterstitialAd();
}

}  // namespace game
