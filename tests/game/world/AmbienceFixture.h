// Worlds for the clock, weather and door tests: every engine module (GameHost::makeWorld), the
// game's and the world's classes, a scene given as text that may instance the real templates in
// assets/prefabs, and helpers that run frames and find objects by id.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "support/SceneLookups.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/world/WorldTypes.h"

namespace game::world_test {

class AmbienceWorld : public ::testing::Test {
protected:
    rs::Engine engine;
    std::unique_ptr<rs::World> world;

    AmbienceWorld() {
        registerGameTypes();
        registerWorldTypes();
        engine.random.reseed(7);
        engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";  // door clips
        rs::log::clearHistory();
    }

    // Loads `sceneText` into a fresh world (a scene load: the store is all that stays).
    void load(const std::string& sceneText) {
        world.reset();
        world = rs::GameHost::makeWorld(engine);
        rs::SceneLoader(std::string(ROADSIDE_SOURCE_DIR) + "/assets").loadText(*world, sceneText, "fixture.json");
    }

    void frame(float seconds = 0.02f) { world->frame(seconds); }
    void frames(int n, float seconds = 0.02f) {
        for (int i = 0; i < n; ++i) world->frame(seconds);
    }
    // Runs frames of `step` until `seconds` of game time have passed.
    void run(float seconds, float step = 0.02f) {
        const int n = static_cast<int>(seconds / step + 0.5f);
        frames(n, step);
    }
    float now() const { return engine.time.time; }

    rs::GameObject& object(const std::string& id) { return support::byId(*world, id); }
    template <class T>
    T& component(const std::string& id, int nth = 0) {
        auto all = object(id).getAll<T>();
        if (static_cast<int>(all.size()) <= nth) throw std::runtime_error(id + " has no " + T::kTypeName);
        return *all[static_cast<std::size_t>(nth)];
    }
};

}  // namespace game::world_test
