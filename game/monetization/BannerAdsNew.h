// BannerAdsNew: the one banner advert at the top of the screen, requested in the creation step
// unless adverts are off, and three scene-bound operations that hide, show again and destroy it.
// Each reads the no-ads key when it runs; while it is not 0 they return at once, silently.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/services/AdClient.h"

namespace game {

class BannerAdsNew : public rs::Behaviour {
    RS_COMPONENT(BannerAdsNew)
public:
    // The banner made by RequestBanner; kept (inert) after DestroyAd. Its strip leaves the
    // screen when this behaviour goes.
    std::shared_ptr<rs::BannerView> bannerView;

    void onCreate() override;

    // Scene-bound.
    void hideAd();
    void ShowAd();
    void DestroyAd();

private:
    void RequestBanner();
    bool adsOff() const;
};

}  // namespace game
