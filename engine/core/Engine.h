// What outlives a scene: time, the random generator, the save-key store and the platform
// services. One Engine runs one World at a time; a scene reload replaces the World only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace rs {

class KeyStore;
class Platform;
class World;

struct Engine {
    Time time;
    Random random;
    std::unique_ptr<KeyStore> store;
    bool headless = true;
    bool quitRequested = false;  // the game asked to quit; the host ends after this frame
    int targetFrameRate = -1;    // frames per second the game asks for; -1: the platform's choice
    std::string assetsDir;  // root of assets/, with a trailing slash
    // Where modules may keep what they derived from the assets to start faster next time (the
    // baked navigation mesh). Empty: nothing is kept on disk.
    std::string cacheDir;
    std::unique_ptr<Platform> platform;  // reachability, web addresses, settings; made here

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
};

}  // namespace rs
