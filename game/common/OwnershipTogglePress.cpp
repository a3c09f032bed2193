// The release-or-buy press shared by the pages that own things.
#include "game/common/OwnershipTogglePress.h"

#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/common/CoinPurchase.h"
#include "game/common/NotEnoughPanel.h"
#include "game/common/PurchaseLinks.h"

namespace game {

// Releases an owned thing, otherwise tries to buy it; the balance and labels are refreshed first
// in either case.
void pressOwnershipToggle(rs::Behaviour& holder, const OwnershipToggleButton& button, const OwnershipPage& page,
                          const rs::ObjectRef* companion, std::string_view companionName) {
    rs::KeyStore& store = holder.store();
    page.mevcutPara = readBalance(store);
    MoneyLabelRefresh(readBalance(store), {&page.paraText, &page.paraText2});

    // Tested before the price, so releasing works with any balance and refunds nothing.
    if (button.owned(store)) {
        button.setOwned(store, false);
        button.show(holder, false);
        if (companion) switchLinked(holder, *companion, false, companionName);
        playLinked(holder, page.clickSes, "clickSes");
        return;
    }

    // A balance equal to the fee is enough and leaves 0.
    if (page.mevcutPara < button.fee()) {
        NotEnoughPanel(holder, page.NotEnough, "NotEnough");
        return;
    }

    button.setOwned(store, true);
    button.show(holder, true);
    playLinked(holder, page.BuySes, "BuySes");
    // Uses the balance read at the start of the press: 500 with a fee of 300 stores 200. Nothing
    // called in between may change the stored balance, or that change would be overwritten.
    page.mevcutPara = deductPrice(store, page.mevcutPara, button.fee());
    MoneyLabelRefresh(readBalance(store), {&page.paraText, &page.paraText2});
    if (companion) switchLinked(holder, *companion, true, companionName);
    if (Reklam* reklam = linked(holder, page.reklamScript, "reklamScript")) reklam->showInterstitialAd();
}

}  // namespace game
