#include "engine/host/GameHost.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/KeyStore.h"
#include "engine/ui/UiSystem.h"

namespace rs {

GameHost::GameHost(Engine& engine, std::string assetsDir, std::string sceneFile)
    : engine_(engine), loader_(std::move(assetsDir)), sceneFile_(std::move(sceneFile)) {
    engine_.assetsDir = loader_.assetsDir();
}

AudioDevice* GameHost::audio() {
    // Opened with the first world rather than with the host (tens of milliseconds), so a
    // windowed start opens it alongside the window; once, even when it fails.
    if (!audioOpened_) {
        audioOpened_ = true;
        audio_ = AudioDevice::open(engine_.headless);
    }
    return audio_.get();
}

GameHost::~GameHost() {
    world_.reset();
    if (engine_.store) engine_.store->flush();
}

std::unique_ptr<World> GameHost::makeWorld(Engine& engine, AudioDevice* audio) {
    static std::unique_ptr<AudioDevice> silent = AudioDevice::open(true);
    auto world = std::make_unique<World>(engine);
    world->addSystem(std::make_unique<NavWorld>(*world));
    world->addSystem(std::make_unique<PhysicsWorld>(*world));
    world->addSystem(std::make_unique<Input>(*world));
    world->addSystem(std::make_unique<AnimationSystem>(*world));  // poses before the ui lays out
    world->addSystem(std::make_unique<UiSystem>(*world));
    world->addSystem(std::make_unique<AudioSystem>(*world, audio ? *audio : *silent));
    return world;
}

void GameHost::start() {
    auto world = makeWorld(engine_, audio());
    loader_.load(*world, sceneFile_);
    world_ = std::move(world);
}

void GameHost::frame(float seconds) {
    world_->frame(seconds);
    if (engine_.store) engine_.store->autosave(engine_.time.unscaledTime);
    if (world_->reloadRequested()) reload();
}

void GameHost::reload() {
    // The old scene goes first (its removal hooks may still write to the store), then the
    // store is committed, then the fresh copy loads.
    world_.reset();
    if (engine_.store) engine_.store->flush();
    auto world = makeWorld(engine_, audio());
    loader_.load(*world, sceneFile_);
    world_ = std::move(world);
    ++reloads_;
    log::info("Scene reloaded");
}

}  // namespace rs
