// BuyingConsumables: the coin shop. Registers the nine consumable packs "coin1" to "coin9" with
// the purchase service in its first-frame step, offers one scene-bound buy operation per pack,
// and grants the coins when the service reports a completed purchase: seven packs add coins to
// "MoneyPara", the fourth to the seventh also switch the adverts off for good ("NoAdsZelkOldu"
// = 1). A grant shows the success panel and plays its sound; a failed purchase shows the
// failure panel. The balance and the no-ads key are the shop's lasting effects; they are
// committed to storage at once after a grant, together with the purchase's transaction id
// ("GrantedPurchases"), before the store consumes the purchase. The store hands over again a
// purchase it did not see consumed (the game was killed in between); its id is then known and
// it is consumed without a second grant.
//
// The purchase service calls the store-listener operations on the main thread.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Widgets.h"

namespace game {

class BuyingConsumables : public rs::Behaviour, public rs::DetailedStoreListener {
    RS_COMPONENT(BuyingConsumables)
public:
    // Coins of the packs "coin1" to "coin7"; "coin8" and "coin9" grant nothing.
    static constexpr std::array<int, 7> kCoinAmounts = {10000, 30000, 75000, 150000, 300000, 1000000, 5000000};

    std::shared_ptr<rs::StoreController> m_StoreController;  // from a successful initialisation
    rs::Link<rs::Label> paraText, paraText2;                 // the money labels
    // The store product identifiers of the nine packs.
    std::string coin1 = "coin1", coin2 = "coin2", coin3 = "coin3", coin4 = "coin4", coin5 = "coin5",
                coin6 = "coin6", coin7 = "coin7", coin8 = "coin8", coin9 = "coin9";
    rs::Link<rs::Label> currencyText;  // not written by the shop
    rs::ObjectRef SuccessPanel;        // switched on after coins are granted
    rs::ObjectRef FailPanel;           // switched on when a purchase fails (detailed form)
    rs::Link<rs::AudioSource> SuccessSound;

    void onFirstFrame() override;

    // Scene-bound: start the purchase of the pack in the field of the same number. Nothing
    // happens while no store controller is held.
    void BuyCoin1();
    void BuyCoin2();
    void BuyCoin3();
    void BuyCoin4();
    void BuyCoin5();
    void BuyCoin6();
    void BuyCoin7();
    void BuyCoin8();
    void BuyCoin9();

    // Store-listener operations, called by the purchase service only.
    void OnInitialized(std::shared_ptr<rs::StoreController> controller, rs::ExtensionProvider& extensions);
    void OnInitializeFailed(rs::InitializationFailureReason error);
    void OnInitializeFailed(rs::InitializationFailureReason error, const std::optional<std::string>& message);
    rs::PurchaseProcessingResult ProcessPurchase(const rs::PurchaseEvent& purchaseEvent);
    void OnPurchaseFailed(const rs::Product& product, rs::PurchaseFailureReason failureReason);
    void OnPurchaseFailed(const rs::Product& product, const rs::PurchaseFailureDescription& failureDescription);

    // The grant of each coin-adding pack.
    void Coin1Ver();
    void Coin2Ver();
    void Coin3Ver();
    void Coin4Ver();
    void Coin5Ver();
    void Coin6Ver();
    void Coin7Ver();

private:
    // The service's listener interface, handed on to the operations above.
    void onInitialized(std::shared_ptr<rs::StoreController> c, rs::ExtensionProvider& e) override { OnInitialized(std::move(c), e); }
    void onInitializeFailed(rs::InitializationFailureReason r) override { OnInitializeFailed(r); }
    void onInitializeFailed(rs::InitializationFailureReason r, const std::optional<std::string>& m) override {
        OnInitializeFailed(r, m);
    }
    rs::PurchaseProcessingResult processPurchase(const rs::PurchaseEvent& e) override { return ProcessPurchase(e); }
    void onPurchaseFailed(const rs::Product& p, rs::PurchaseFailureReason r) override { OnPurchaseFailed(p, r); }
    void onPurchaseFailed(const rs::Product& p, const rs::PurchaseFailureDescription& d) override { OnPurchaseFailed(p, d); }

    void InitializePurchasing();
    void buy(const std::string& productId);
    void grant(int amount, bool switchesAdsOff);
};

}  // namespace game
