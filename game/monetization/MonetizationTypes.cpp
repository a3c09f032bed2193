// The adverts and coin-shop behaviour classes and their scene fields and operations.
#include "game/monetization/MonetizationTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/monetization/AdsGenel.h"
#include "game/monetization/BannerAdsNew.h"
#include "game/monetization/BuyingConsumables.h"
#include "game/monetization/Reklam.h"

namespace game {

using rs::Required;

// May be called more than once: the static flag lets the first call register the classes and turns
// later calls into no-ops.
void registerMonetizationTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = rs::TypeRegistry::instance();

    // Each member is registered under the string beside it. Renaming the C++ member does not
    // change that string, and changing the string breaks whatever refers to the member by it.
    r.add<BannerAdsNew>()
        .op("hideAd", &BannerAdsNew::hideAd)
        .op("ShowAd", &BannerAdsNew::ShowAd)
        .op("DestroyAd", &BannerAdsNew::DestroyAd);
    // The press counter is the one field offered, so a scene can start it above 0. The unit
    // identifier comes from the settings file and the delay is a constant.
    r.add<Reklam>()
        .field("reklamSayi", &Reklam::reklamSayi)
        .op("LoadInterstitialAd", &Reklam::LoadInterstitialAd)
        .op("showInterstitialAd", &Reklam::showInterstitialAd)
        .op("ReklamSayiSay", &Reklam::ReklamSayiSay);
    // Same three operation names as BannerAdsNew, but bound to empty bodies.
    r.add<AdsGenel>()
        .op("hideAd", &AdsGenel::hideAd)
        .op("ShowAd", &AdsGenel::ShowAd)
        .op("DestroyAd", &AdsGenel::DestroyAd);
    // Required marks the links whose absence the shop warns about when it needs them; paraText2
    // and currencyText may stay unlinked. The nine identifiers are fields too, so the scene can
    // replace the defaults. The grant methods and the listener operations are not registered,
    // which leaves the buy operations as the only ones a button can be bound to.
    r.add<BuyingConsumables>()
        .field("paraText", &BuyingConsumables::paraText, Required)
        .field("paraText2", &BuyingConsumables::paraText2)
        .field("coin1", &BuyingConsumables::coin1)
        .field("coin2", &BuyingConsumables::coin2)
        .field("coin3", &BuyingConsumables::coin3)
        .field("coin4", &BuyingConsumables::coin4)
        .field("coin5", &BuyingConsumables::coin5)
        .field("coin6", &BuyingConsumables::coin6)
        .field("coin7", &BuyingConsumables::coin7)
        .field("coin8", &BuyingConsumables::coin8)
        .field("coin9", &BuyingConsumables::coin9)
        .field("currencyText", &BuyingConsumables::currencyText)
        .field("SuccessPanel", &BuyingConsumables::SuccessPanel, Required)
        .field("FailPanel", &BuyingConsumables::FailPanel, Required)
        .field("SuccessSound", &BuyingConsumables::SuccessSound, Required)
        .op("BuyCoin1", &BuyingConsumables::BuyCoin1)
        .op("BuyCoin2", &BuyingConsumables::BuyCoin2)
        .op("BuyCoin3", &BuyingConsumables::BuyCoin3)
        .op("BuyCoin4", &BuyingConsumables::BuyCoin4)
        .op("BuyCoin5", &BuyingConsumables::BuyCoin5)
        .op("BuyCoin6", &BuyingConsumables::BuyCoin6)
        .op("BuyCoin7", &BuyingConsumables::BuyCoin7)
        .op("BuyCoin8", &BuyingConsumables::BuyCoin8)
        .op("BuyCoin9", &BuyingConsumables::BuyCoin9);
}

}  // namespace game
