// GameHost: runs one scene file in a World with every engine module, carries out scene reloads
// between frames, and autosaves the store. Used by the game executable, the driver and tests.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace rs {

class AudioDevice;

class GameHost {
public:
    // `assetsDir` holds scenes/ and prefabs/; `sceneFile` is relative to it.
    GameHost(Engine& engine, std::string assetsDir, std::string sceneFile);
    ~GameHost();

    // Loads the scene (throws SceneError on bad data). Called once; later loads are reloads.
    void start();
    bool started() const { return world_ != nullptr; }

    // One frame of `seconds` real time; a reload requested during it happens right after it.
    void frame(float seconds);
    // Replaces the running scene by a fresh copy of the scene file; only the store survives.
    void reload();
    int reloadCount() const { return reloads_; }

    World& world() { return *world_; }
    Engine& engine() { return engine_; }

    // A World with the engine modules in their step order: navigation, physics, input,
    // animation, ui, audio. Without a device, sound goes to a silent one shared by the process.
    static std::unique_ptr<World> makeWorld(Engine& engine, AudioDevice* audio = nullptr);

private:
    Engine& engine_;
    SceneLoader loader_;
    std::string sceneFile_;
    AudioDevice* audio();  // the device, opened at the first load
    std::unique_ptr<AudioDevice> audio_;  // outlives every world it plays for
    bool audioOpened_ = false;
    std::unique_ptr<World> world_;
    int reloads_ = 0;
};

}  // namespace rs
