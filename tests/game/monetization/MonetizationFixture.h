// The adverts and the coin shop as the station holds them: the real adverts, coin-shop and shop
// button templates, linked to a heads-up display with two money labels, and a settings file of
// known test values in place of the maintainer's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "support/SceneLookups.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/AdClient.h"
#include "engine/services/PurchaseService.h"
#include "game/GameTypes.h"
#include "game/monetization/MonetizationTypes.h"

namespace game::monetization_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline constexpr const char* kSettings = R"({
  "bannerAdUnitId": "test-banner",
  "interstitialAdUnitId": "test-interstitial",
  "adRequestKeyword": "test-keyword"
})";

inline constexpr const char* kScene = R"({"objects": [
  {"id": "hud", "name": "HUD", "components": [{"type": "Canvas", "order": 10}], "children": [
    {"id": "hud.money", "name": "MoneyLabel", "components": [{"type": "Label", "text": "0"}]},
    {"id": "hud.money2", "name": "MoneyLabel2", "components": [{"type": "Label", "text": "0"}]},
    {"id": "hud.shopButton", "name": "ShopButton", "prefab": "shop_button",
     "set": {"shopButton": {"ButtonActions.switchOn": ["coinShop/shopPanel"]}}}]},
  {"id": "adverts", "name": "Adverts", "prefab": "shop_adverts"},
  {"id": "coinShop", "name": "CoinShop", "prefab": "shop_coins",
   "set": {"coinShop": {"BuyingConsumables.paraText": "hud.money", "BuyingConsumables.paraText2": "hud.money2"}}}
]})";

class MonetizationWorld : public ::testing::Test {
protected:
    rs::Engine engine;
    std::unique_ptr<rs::World> world;

    MonetizationWorld() {
        registerGameTypes();
        registerMonetizationTypes();
        rs::log::clearHistory();
        engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";
        settingsFile_ = std::filesystem::temp_directory_path() /
                        ("roadside-monetization-settings-" + std::to_string(getpid()) + ".json");
        std::ofstream(settingsFile_) << kSettings;
        engine.platform->loadSettings(settingsFile_);
    }
    ~MonetizationWorld() override {
        world.reset();
        std::error_code ec;
        std::filesystem::remove(settingsFile_, ec);
    }

    // Loads the scene (after the test has set any saved keys), as a fresh load or a reload.
    // The services are made before the first frame so a test can script their outcomes.
    void load() {
        world.reset();
        world = rs::GameHost::makeWorld(engine);
        rs::SceneLoader(engine.assetsDir).loadText(*world, kScene, "monetization_fixture.json");
    }

    void frame() { world->frame(kFrame); }
    void run(float seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) world->frame(kFrame);
    }

    rs::AdClient& ads() { return rs::AdClient::of(*world); }
    rs::PurchaseService& shopService() { return rs::PurchaseService::of(*world); }
    rs::KeyStore& store() { return *engine.store; }
    // Whether the world holds a host object of the named service at all.
    bool hasRoot(const std::string& name) const {
        for (rs::GameObject* r : world->roots())
            if (r->name() == name) return true;
        return false;
    }

    template <class T>
    T& the() {
        return support::the<T>(*world);
    }
    rs::GameObject& byId(const std::string& id) { return support::byId(*world, id); }
    template <class T>
    T& component(const std::string& id) {
        return support::component<T>(*world, id);
    }

private:
    std::filesystem::path settingsFile_;
};

}  // namespace game::monetization_test
