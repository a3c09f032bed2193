// The game shell as the station runs it: the real menu and sign templates instanced beside small
// stand-ins for the game world (a player with its camera), the heads-up display (its money
// label), the dog-command panel and the rendering settings, linked the way the station scene
// links them. Also a save-key store that counts its flushes.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "support/SceneLookups.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace game::shell_test {

// An in-memory store that counts flush() calls.
class CountingStore final : public rs::KeyStore {
public:
    int flushes = 0;

    int getInt(std::string_view k, int d = 0) const override { return inner_->getInt(k, d); }
    float getFloat(std::string_view k, float d = 0.0f) const override { return inner_->getFloat(k, d); }
    std::string getText(std::string_view k, std::string_view d = {}) const override { return inner_->getText(k, d); }
    void setInt(std::string_view k, int v) override { inner_->setInt(k, v); }
    void setFloat(std::string_view k, float v) override { inner_->setFloat(k, v); }
    void setText(std::string_view k, std::string_view v) override { inner_->setText(k, v); }
    std::optional<Value> peek(std::string_view k) const override { return inner_->peek(k); }
    bool flush() override {
        ++flushes;
        return inner_->flush();
    }
    void autosave(double) override {}
    std::filesystem::path path() const override { return {}; }

private:
    std::unique_ptr<rs::KeyStore> inner_ = rs::KeyStore::inMemory();
};

// The menu template instanced with the links the station scene gives its shell, read from the
// station itself so the fixture cannot drift from it; the tutorial's list of what it hides has
// an empty entry, which it skips.
inline std::string menuInstance() {
    std::ifstream in(std::string(ROADSIDE_SOURCE_DIR) + "/assets/scenes/station.json");
    const nlohmann::json station = nlohmann::json::parse(in);
    for (const nlohmann::json& o : station.at("objects")) {
        if (o.value("id", "") != "menu") continue;
        nlohmann::json menu = {{"id", "menu"}, {"name", "Menu"}, {"prefab", "menu"}};
        menu["set"]["shell"] = o.at("set").at("shell");
        menu["set"]["tutorial"] = nlohmann::json::parse(R"({
          "TutorialBenzinName.benzinlikText1": "signs/sign1", "TutorialBenzinName.benzinlikText2": "signs/sign2",
          "TutorialBenzinName.benzinlikText3": "signs/sign3",
          "TutorialBenzinName.disableOlacaklar": ["menu/settingsButton", null, "hud.money"]})");
        return menu.dump();
    }
    throw std::runtime_error("the station scene has no menu instance");
}

// Stand-ins for the parts of the station the shell links to: the world with the player and
// the name signs, the rendering settings, the heads-up display with its one money label, and
// the dog-command panel.
inline std::string shellScene() {
    return std::string(R"({"objects": [
  {"id": "world", "name": "World", "children": [
    {"id": "player", "name": "Player", "tag": "Player", "children": [
      {"id": "player.camera", "name": "MainCamera", "components": [{"type": "Camera", "isMain": true, "farClip": 500}]}]},
    {"id": "signs", "prefab": "shell_signs"},
    {"id": "guide", "prefab": "shell_guide_marker", "position": [-4, 0, -7]}]},
  {"id": "look.settings", "name": "Look", "components": [{"type": "RenderSettings", "renderScale": 0.9}]},
  {"id": "hud", "name": "HUD", "active": false, "components": [{"type": "Canvas", "order": 10}], "children": [
    {"id": "hud.money", "name": "MoneyLabel", "components": [{"type": "Label", "text": "0"}]}]},
  {"id": "pet.commands", "name": "DogCommands", "active": false},
  )") + menuInstance() + "]}";
}

class ShellWorld : public ::testing::Test {
protected:
    rs::Engine engine;
    CountingStore* store = nullptr;
    std::unique_ptr<rs::World> world;

    ShellWorld() {
        registerGameTypes();
        rs::log::clearHistory();
        auto counting = std::make_unique<CountingStore>();
        store = counting.get();
        engine.store = std::move(counting);
        engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";
    }
    // The settings menu sets the process-wide listener volume; other tests expect it untouched.
    ~ShellWorld() override {
        world.reset();
        rs::AudioSource::listenerVolume = savedListenerVolume_;
    }

    // Loads the shell scene (after the test has set any saved keys), as a fresh load or reload.
    void load() {
        world.reset();
        world = rs::GameHost::makeWorld(engine);
        rs::SceneLoader(engine.assetsDir).loadText(*world, shellScene(), "shell_fixture.json");
    }

    void frame(float seconds = 1.0f / 60.0f) { world->frame(seconds); }
    void run(float seconds, float step = 1.0f / 60.0f) {
        const int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) world->frame(step);
    }

    float savedListenerVolume_ = rs::AudioSource::listenerVolume;

    template <class T>
    T& the() {
        return support::the<T>(*world);
    }
    rs::GameObject& byId(const std::string& id) { return support::byId(*world, id); }
    template <class T>
    T& component(const std::string& id) {
        return support::component<T>(*world, id);
    }
};

}  // namespace game::shell_test
