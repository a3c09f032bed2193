// A small world with every engine module and the game's classes, loaded from scene text that
// may instance the real templates in assets/prefabs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "support/SceneLookups.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"

namespace game::player_test {

class PlayerWorld : public ::testing::Test {
protected:
    rs::Engine engine;
    std::unique_ptr<rs::World> world;
    rs::Input* input = nullptr;
    rs::UiSystem* ui = nullptr;

    PlayerWorld() { registerGameTypes(); }

    // `withUi` false leaves the event system out (the world then has input only).
    void load(const std::string& sceneText, bool withUi = true) {
        if (withUi) {
            world = rs::GameHost::makeWorld(engine);
        } else {
            world = std::make_unique<rs::World>(engine);
            world->addSystem(std::make_unique<rs::Input>(*world));
        }
        rs::SceneLoader(std::string(ROADSIDE_SOURCE_DIR) + "/assets").loadText(*world, sceneText, "fixture.json");
        input = world->system<rs::Input>();
        ui = world->system<rs::UiSystem>();
    }

    void frame(float seconds = 1.0f / 60.0f) { world->frame(seconds); }
    // Runs frames of `step` until `seconds` of game time have passed.
    void run(float seconds, float step = 1.0f / 60.0f) {
        const int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) world->frame(step);
    }

    // Throw (a test failure) rather than hand out a null reference.
    rs::GameObject& object(const std::string& id) { return support::byId(*world, id); }
    template <class T>
    T& component(const std::string& id) {
        T* c = object(id).get<T>();
        if (!c) throw std::runtime_error(id + " has no " + T::kTypeName);
        return *c;
    }
};

}  // namespace game::player_test
