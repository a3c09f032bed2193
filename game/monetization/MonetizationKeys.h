// The save key and the settings the adverts and the coin shop read.
#pragma once

namespace game {

// Save key, integer, default 0: 0 allows adverts, any other value suppresses them. Only the coin
// shop writes it (always 1); read at the moment each advert operation runs, never cached.
inline constexpr const char* kNoAdsKey = "NoAdsZelkOldu";

// Settings file keys: the advertising network's unit identifiers issued for this game, and the
// one keyword every interstitial request carries.
inline constexpr const char* kBannerUnitSetting = "bannerAdUnitId";
inline constexpr const char* kInterstitialUnitSetting = "interstitialAdUnitId";
inline constexpr const char* kAdKeywordSetting = "adRequestKeyword";

}  // namespace game
