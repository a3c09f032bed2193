// Small worlds for the purchase tests: the game's world with the purchases and advert classes
// registered, a store holding a balance, an advert behaviour that never loads (so every request
// writes "Interstitial ad is not ready yet." and can be counted), and the labels, sounds and
// panels a purchaser links to.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/monetization/MonetizationTypes.h"
#include "game/monetization/Reklam.h"
#include "game/purchases/PurchasesTypes.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {

inline constexpr const char* kAdvertAsked = "Interstitial ad is not ready yet.";

struct PurchaseWorld {
    GameWorld w;
    Reklam* reklam = nullptr;
    rs::Label* money = nullptr;   // the heads-up label
    rs::Label* money2 = nullptr;  // the panel's own label

    PurchaseWorld() {
        registerMonetizationTypes();
        registerPurchasesTypes();
        rs::GameObject& ads = w.world.create("Ads");
        reklam = &ads.add<Reklam>();
        reklam->setEnabled(false);  // no first-frame load: the slot stays empty
        money = &w.world.create("Money").add<rs::Label>();
        money2 = &w.world.create("Money2").add<rs::Label>();
        rs::log::clearHistory();
    }

    rs::KeyStore& store() { return *w.engine.store; }
    int balance() { return store().getInt(kMoneyKey, 0); }
    void setBalance(int coins) { store().setInt(kMoneyKey, coins); }
    int adverts() const { return rs::log::historyCount(kAdvertAsked); }

    rs::GameObject& off(const std::string& name) {
        rs::GameObject& o = w.world.create(name);
        o.setActive(false);
        return o;
    }
    rs::GameObject& on(const std::string& name) { return w.world.create(name); }
    rs::AudioSource& sound(const std::string& name) { return w.world.create(name).add<rs::AudioSource>(); }
};

}  // namespace game::test
