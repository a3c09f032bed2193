// The save key and the settings the adverts and the coin shop read.
#pragma once

namespace game {

// Save key, integer, default 0: 0 allows adverts, any other value suppresses them. Only the coin
// shop writes it (always 1); read at the moment each advert operation runs, never cached.
inline constexpr const char* kNoAdsKey = "NoAdsZelkOldu";

// Save key, text, default empty: the transaction ids of the latest coin-pack grants, blank
// separated, oldest first, at most kGrantedPurchasesKept of them. Written in the same commit as
// the coins, so a purchase the store hands over again after a kill is recognised as granted.
inline constexpr const char* kGrantedPurchasesKey = "GrantedPurchases";
// Far more than can ever be granted and still unconsumed at once (normally at most one).
inline constexpr int kGrantedPurchasesKept = 32;

// Settings file keys: the advertising network's unit identifiers issued for this game, and the
// one keyword every interstitial request carries.
inline constexpr const char* kBannerUnitSetting = "bannerAdUnitId";
inline constexpr const char* kInterstitialUnitSetting = "interstitialAdUnitId";
inline constexpr const char* kAdKeywordSetting = "adRequestKeyword";

}  // namespace game
