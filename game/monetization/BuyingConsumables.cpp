// The coin shop: product registration, the buy buttons, the grants and the listener's logs.
#include "game/monetization/BuyingConsumables.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/monetization/MonetizationKeys.h"

namespace game {

void BuyingConsumables::onFirstFrame() { InitializePurchasing(); }

// Products must be in the builder before initialize is called, because the service gets its list
// from there. Success arrives separately through OnInitialized; until then buy has no controller
// and returns.
void BuyingConsumables::InitializePurchasing() {
    rs::PurchaseService& service = rs::PurchaseService::of(world());
    rs::ConfigurationBuilder builder = rs::ConfigurationBuilder::instance(service.standardModule());
    // The loop reads the fields, not fixed strings, so an identifier changed in the scene is the
    // one registered. buy and ProcessPurchase use the same fields and therefore still match it.
    for (const std::string* id : {&coin1, &coin2, &coin3, &coin4, &coin5, &coin6, &coin7, &coin8, &coin9})
        builder.addProduct(*id, rs::ProductType::Consumable);
    service.initialize(*this, builder);
}

void BuyingConsumables::buy(const std::string& productId) {
    if (!m_StoreController) return;
    m_StoreController->initiatePurchase(productId);
}

void BuyingConsumables::BuyCoin1() { buy(coin1); }
void BuyingConsumables::BuyCoin2() { buy(coin2); }
void BuyingConsumables::BuyCoin3() { buy(coin3); }
void BuyingConsumables::BuyCoin4() { buy(coin4); }
void BuyingConsumables::BuyCoin5() { buy(coin5); }
void BuyingConsumables::BuyCoin6() { buy(coin6); }
void BuyingConsumables::BuyCoin7() { buy(coin7); }
void BuyingConsumables::BuyCoin8() { buy(coin8); }
void BuyingConsumables::BuyCoin9() { buy(coin9); }

void BuyingConsumables::OnInitialized(std::shared_ptr<rs::StoreController> controller, rs::ExtensionProvider&) {
    rs::log::info("In-App Purchasing successfully initialized");
    // From here on the buy operations have an effect, since a held controller is the one thing buy
    // tests for.
    m_StoreController = std::move(controller);
}

// Passing no message lets both forms share one log line; the "More details" part is then left out.
void BuyingConsumables::OnInitializeFailed(rs::InitializationFailureReason error) { OnInitializeFailed(error, std::nullopt); }

void BuyingConsumables::OnInitializeFailed(rs::InitializationFailureReason error, const std::optional<std::string>& message) {
    std::string line = std::string("Purchasing failed to initialize. Reason: ") + rs::reasonName(error) + ".";
    if (message) line += " More details: " + *message;
    rs::log::info(line);
}

namespace {

// The granted transaction ids, blank separated, oldest first.
bool wasGranted(const std::string& granted, const std::string& transactionId) {
    // A plain find also hits inside longer ids, so a hit counts only with a blank or a list end on
    // both sides. In "A12 A1" the id "A1" hits at 0, where the next character is '2', and the
    // search goes on from 1; the hit at 4 follows a blank and ends at 6, the list's size, so it
    // matches. The id must not be empty: an empty one would match an empty list, which is why
    // ProcessPurchase tests that first.
    for (std::size_t at = granted.find(transactionId); at != std::string::npos; at = granted.find(transactionId, at + 1)) {
        const std::size_t end = at + transactionId.size();
        if ((at == 0 || granted[at - 1] == ' ') && (end == granted.size() || granted[end] == ' ')) return true;
    }
    return false;
}

std::string withGranted(const std::string& granted, const std::string& transactionId) {
    // The new id goes to the end, which keeps the oldest at the front where the trimming below
    // removes it.
    std::string list = granted.empty() ? transactionId : granted + " " + transactionId;
    int ids = 1;
    // One more id than there are blanks, hence the start at 1. With 32 ids stored and one added
    // the count is 33: the loop erases up to and including the first blank once, then 32 > 32 is
    // false and it stops.
    for (char c : list) ids += c == ' ';
    while (ids-- > kGrantedPurchasesKept) list.erase(0, list.find(' ') + 1);
    return list;
}

}  // namespace

rs::PurchaseProcessingResult BuyingConsumables::ProcessPurchase(const rs::PurchaseEvent& purchaseEvent) {
    const std::string& id = purchaseEvent.purchasedProduct.definition.id;
    const std::string& transaction = purchaseEvent.purchasedProduct.transactionId;
    // Taken as a copy before any grant; the same text serves the duplicate test and, later, the
    // extended list.
    const std::string grantedIds = store().getText(kGrantedPurchasesKey);
    // The store hands a purchase over again when the game was killed after its coins were
    // committed but before it was consumed: the coins are there, so it is only consumed.
    if (!transaction.empty() && wasGranted(grantedIds, transaction)) {
        rs::log::info("Purchase Complete - Product: " + id);
        // When an earlier commit was refused, the coins and the id are still waiting in memory, so
        // this flush tries again. Pending is returned until one succeeds.
        return store().flush() ? rs::PurchaseProcessingResult::Complete : rs::PurchaseProcessingResult::Pending;
    }
    bool granted = true;
    // Matching uses the current field values. The eighth and ninth packs and any unknown
    // identifier fall through to the last branch and change nothing in the store.
    if (id == coin1) Coin1Ver();
    else if (id == coin2) Coin2Ver();
    else if (id == coin3) Coin3Ver();
    else if (id == coin4) Coin4Ver();
    else if (id == coin5) Coin5Ver();
    else if (id == coin6) Coin6Ver();
    else if (id == coin7) Coin7Ver();
    else granted = false;
    rs::log::info("Purchase Complete - Product: " + id);
    // Nothing was written, so there is nothing to commit, and Complete keeps the store from
    // handing the same purchase over again.
    if (!granted) return rs::PurchaseProcessingResult::Complete;
    // The purchase is consumed once this returns: the coins and the purchase's id are committed
    // together first. Should storage refuse, the store keeps the purchase and hands it over
    // again, and the id kept in memory stops a second grant in this run.
    if (!transaction.empty()) store().setText(kGrantedPurchasesKey, withGranted(grantedIds, transaction));
    // The flush has to come after both the grant and the id, so that one commit carries them
    // together.
    return store().flush() ? rs::PurchaseProcessingResult::Complete : rs::PurchaseProcessingResult::Pending;
}

void BuyingConsumables::OnPurchaseFailed(const rs::Product& product, rs::PurchaseFailureReason failureReason) {
    rs::log::info("Purchase failed - Product: '" + product.definition.id +
                  "', PurchaseFailureReason: " + rs::reasonName(failureReason));
}

void BuyingConsumables::OnPurchaseFailed(const rs::Product& product, const rs::PurchaseFailureDescription& failureDescription) {
    // An unlinked panel costs only a warning; the failure is logged either way.
    if (rs::GameObject* panel = FailPanel.get()) panel->setActive(true);
    else warnOnce("FailPanel", "BuyingConsumables: FailPanel is not linked");
    rs::log::info("Purchase failed - Product: '" + product.definition.id + "'," + " Purchase failure reason: " +
                  rs::reasonName(failureDescription.reason) + "," + " Purchase failure details: " +
                  failureDescription.message);
}

// Writes go to the key store without a flush; ProcessPurchase commits them afterwards. Another
// caller would have to do the same to make the coins durable at once.
void BuyingConsumables::grant(int amount, bool switchesAdsOff) {
    earnMoney(store(), amount);
    if (!paraText) warnOnce("paraText", "BuyingConsumables: paraText is not linked");
    // The balance is read back after earnMoney, so the labels show what is stored and not a sum
    // worked out here. A missing paraText2 is accepted without a warning, in line with its
    // registration as an optional field.
    MoneyLabelRefresh(store().getInt(kMoneyKey, 0), {&paraText, &paraText2});
    if (rs::GameObject* panel = SuccessPanel.get()) panel->setActive(true);
    else warnOnce("SuccessPanel", "BuyingConsumables: SuccessPanel is not linked");
    if (rs::AudioSource* sound = SuccessSound.get()) sound->play();
    else warnOnce("SuccessSound", "BuyingConsumables: SuccessSound is not linked");
    // The key is never set back to 0 here, so buying a small pack later leaves the adverts off.
    if (switchesAdsOff) store().setInt(kNoAdsKey, 1);
}

// The index is the pack number minus one: the fourth pack takes kCoinAmounts[3], 150000 coins, and
// its true argument also sets the no-ads key.
void BuyingConsumables::Coin1Ver() { grant(kCoinAmounts[0], false); }
void BuyingConsumables::Coin2Ver() { grant(kCoinAmounts[1], false); }
void BuyingConsumables::Coin3Ver() { grant(kCoinAmounts[2], false); }
void BuyingConsumables::Coin4Ver() { grant(kCoinAmounts[3], true); }
void BuyingConsumables::Coin5Ver() { grant(kCoinAmounts[4], true); }
void BuyingConsumables::Coin6Ver() { grant(kCoinAmounts[5], true); }
void BuyingConsumables::Coin7Ver() { grant(kCoinAmounts[6], true); }

}  // namespace game
