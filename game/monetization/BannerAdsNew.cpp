// The top banner: its request at creation and its hide, show and destroy operations.
#include "game/monetization/BannerAdsNew.h"

#include "engine/core/Engine.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Platform.h"
#include "game/monetization/MonetizationKeys.h"

namespace game {

bool BannerAdsNew::adsOff() const { return store().getInt(kNoAdsKey, 0) != 0; }

void BannerAdsNew::onCreate() {
    // The key is tested once here. If adverts are off at this moment bannerView stays null, and
    // the null tests below make the other operations return.
    if (!adsOff()) RequestBanner();
}

void BannerAdsNew::RequestBanner() {
    rs::AdClient& client = rs::AdClient::of(world());
    const rs::AdSize size = client.anchoredAdaptiveBannerSize(rs::AdSize::kFullWidth);
    bannerView = client.createBanner(engine().platform->setting(kBannerUnitSetting), size, rs::AdPosition::Top);
    // The view is already held in bannerView when the load starts, so hideAd and ShowAd can reach
    // it before an advert has arrived. No keyword is added here, unlike for the interstitial.
    bannerView->loadAd(rs::AdRequest{});
}

void BannerAdsNew::hideAd() {
    if (adsOff() || !bannerView) return;
    bannerView->hide();
}

void BannerAdsNew::ShowAd() {
    if (adsOff() || !bannerView) return;
    bannerView->show();
}

void BannerAdsNew::DestroyAd() {
    if (adsOff() || !bannerView) return;
    bannerView->hide();
    bannerView->destroy();
}

}  // namespace game
