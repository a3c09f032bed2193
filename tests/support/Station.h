// The real station scene run headless for a test, as a player finds it: a saved game given as
// keys before the first frame, then frames of a chosen length.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "game/GameTypes.h"

namespace support {

class Station {
public:
    // `keys`: integer save keys of the saved game the station opens with.
    explicit Station(std::initializer_list<std::pair<const char*, int>> keys = {{"Uyuyor", 1}, {"TutorialFirst", 1}},
                     unsigned seed = 7) {
        game::registerGameTypes();
        engine.random.reseed(seed);
        for (const auto& [key, value] : keys) engine.store->setInt(key, value);
        host.start();
    }

    rs::World& world() { return host.world(); }
    void frame(float seconds = 1.0f / 60.0f) { host.frame(seconds); }
    void run(float seconds, float step = 1.0f / 60.0f) {
        const int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) host.frame(step);
    }

    rs::Engine engine;
    rs::GameHost host{engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json"};
};

}  // namespace support
