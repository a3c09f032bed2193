// Reklam: keeps at most one interstitial (full-screen) advert loaded and shows it when another
// subsystem asks after a purchase; a scene-bound counter shows one on every third press.
//
// The advert slot is the only state shared with another thread: the advertising client runs
// the load handler on its own load thread, which stores the advert in the slot while the main
// thread reads it in showInterstitialAd and clears it in LoadInterstitialAd.
// The slot is therefore one handle written and read as a whole (the client's InterstitialSlot),
// and the slot itself is shared with the handler so a load that lands after this behaviour is
// gone still writes somewhere valid.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/services/AdClient.h"

namespace game {

class Reklam : public rs::Behaviour {
    RS_COMPONENT(Reklam)
public:
    static constexpr float kReloadDelay = 2.0f;  // scaled seconds from a show to the next load
    static constexpr int kPressesPerAdvert = 3;

    // Presses of ReklamSayiSay since the last third press; the scene may give a start value.
    int reklamSayi = 0;

    void onCreate() override;
    void onFirstFrame() override;

    // Loads a fresh interstitial into the slot (first-frame step, and 2 s after a show).
    void LoadInterstitialAd();
    // Shows the loaded interstitial if it can be shown and schedules the next load. Returns at
    // once in every case and never touches the balance or any key.
    void showInterstitialAd();
    // Scene-bound: every third press asks for an advert.
    void ReklamSayiSay();

    // The advert in the slot now, or none.
    std::shared_ptr<rs::InterstitialAd> slotContent() const { return interstitialAd->load(); }
    const std::string& adUnitId() const { return _adUnitId; }

private:
    rs::Routine LoadAdBekle();
    // The load completion handler; may run on the client's load thread.
    static void onInterstitialLoaded(rs::InterstitialSlot& slot, std::shared_ptr<rs::InterstitialAd> ad,
                                     std::optional<rs::AdError> error);
    bool adsOff() const;

    std::string _adUnitId;  // the interstitial unit of every load, from the settings file
    std::shared_ptr<rs::InterstitialSlot> interstitialAd = std::make_shared<rs::InterstitialSlot>();
};

}  // namespace game
