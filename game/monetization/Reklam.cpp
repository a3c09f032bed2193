// The interstitial advert: loading into the single slot, the load completion handler, showing
// on request with the reload 2 seconds later, and the every-third-press counter.
#include "game/monetization/Reklam.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Platform.h"
#include "game/monetization/MonetizationKeys.h"

namespace game {

bool Reklam::adsOff() const { return store().getInt(kNoAdsKey, 0) != 0; }

// Read in the creation step so that the identifier is in place for the load in the first-frame
// step.
void Reklam::onCreate() { _adUnitId = engine().platform->setting(kInterstitialUnitSetting); }

void Reklam::onFirstFrame() {
    if (adsOff()) return;
    // The initialisation result is not needed: loads are accepted before it completes.
    rs::AdClient::of(world()).initialize([](const rs::AdInitializationStatus&) {});
    LoadInterstitialAd();
}

void Reklam::LoadInterstitialAd() {
    if (adsOff()) return;
    // The exchange empties the slot in a single step, so an advert stored by the load thread is
    // either taken out here or stays in the slot, never overwritten unseen. The slot then holds
    // nothing until the new load lands.
    if (std::shared_ptr<rs::InterstitialAd> old = interstitialAd->exchange(nullptr)) old->destroy();
    rs::log::info("Loading the interstitial ad.");
    rs::AdRequest request;
    const std::string& keyword = engine().platform->setting(kAdKeywordSetting);
    if (!keyword.empty()) request.addKeyword(keyword);
    else warnOnce("keyword", std::string("Reklam: no request keyword under \"") + kAdKeywordSetting + "\" in the settings file");
    // The handler captures a copy of the slot pointer and not this, which is why
    // onInterstitialLoaded is static.
    rs::AdClient::of(world()).loadInterstitial(
        _adUnitId, request,
        [slot = interstitialAd](std::shared_ptr<rs::InterstitialAd> ad, std::optional<rs::AdError> error) {
            onInterstitialLoaded(*slot, std::move(ad), std::move(error));
        });
}

void Reklam::onInterstitialLoaded(rs::InterstitialSlot& slot, std::shared_ptr<rs::InterstitialAd> ad,
                                  std::optional<rs::AdError> error) {
    // A missing advert counts as a failure even without an error, in which case the logged text
    // ends empty. The slot is left as it is.
    if (!ad || error) {
        rs::log::error("interstitial ad failed to load an ad with error : " + (error ? error->text() : std::string()));
        return;
    }
    rs::log::info("Interstitial ad loaded with response : " + ad->responseInfo());
    // Stored last, because the move leaves ad empty and the log line above still needs it.
    slot.store(std::move(ad));
}

void Reklam::showInterstitialAd() {
    if (adsOff()) return;
    // The local pointer keeps the advert alive through canShowAd and show, even if the slot is
    // changed meanwhile.
    std::shared_ptr<rs::InterstitialAd> ad = interstitialAd->load();
    if (!ad || !ad->canShowAd()) {
        rs::log::error("Interstitial ad is not ready yet.");
        return;
    }
    rs::log::info("Showing interstitial ad.");
    ad->show();
    startRoutine(LoadAdBekle());
}

rs::Routine Reklam::LoadAdBekle() {
    co_await rs::waitSeconds(kReloadDelay);
    // The load tests the no-ads key again, so adverts switched off during the wait stop the
    // reload.
    LoadInterstitialAd();
}

void Reklam::ReklamSayiSay() {
    reklamSayi += 1;
    if (reklamSayi == kPressesPerAdvert) {
        // From 0, two presses give 2 and ask for nothing; the third gives 3, asks, and starts over
        // at 0. The count is reset even when no advert could be shown.
        showInterstitialAd();
        reklamSayi = 0;
    }
}

}  // namespace game
