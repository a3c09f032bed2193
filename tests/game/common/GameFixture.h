// Small game worlds for the behaviour tests: an engine with a fixed seed and the game's types
// registered, a world with the navigation and physics modules (as the game runs them), flat
// ground, plain marker objects, a main camera, and helpers that run fixed 0.02 s frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Camera.h"
#include "game/GameTypes.h"

namespace game::test {

// One frame of exactly one physics step.
inline constexpr float kStep = 0.02f;

class GameWorld {
public:
    explicit GameWorld(std::uint64_t seed = 7) : owned_(makeWorld(engine, seed)), world(*owned_) {}

    rs::Engine engine;

private:
    std::unique_ptr<rs::World> owned_;  // declared before `world`, which refers to it

public:
    rs::World& world;

    // Walkable ground whose top face lies at `top`; bake() once every box is in place.
    rs::GameObject& ground(rs::Vec3 top, float sizeX, float sizeZ, const std::string& name = "Ground") {
        rs::GameObject& o = world.create(name);
        o.setPosition(top - rs::Vec3{0, 0.1f, 0});
        o.add<rs::NavSurface>().size = {sizeX, 0.2f, sizeZ};
        return o;
    }
    void bake() { ASSERT_TRUE(world.system<rs::NavWorld>()->bake()); }

    // A plain object (a waypoint, a spawn point, a pose marker).
    rs::GameObject& marker(const std::string& name, rs::Vec3 at, rs::GameObject* parent = nullptr) {
        rs::GameObject& o = world.create(name, parent);
        o.setPosition(at);
        return o;
    }

    // The scene's main camera at `eye`, looking towards `towards`.
    rs::GameObject& camera(rs::Vec3 eye, rs::Vec3 towards) {
        rs::GameObject& o = world.create("MainCamera");
        o.add<rs::Camera>().isMain = true;
        aim(o, eye, towards);
        return o;
    }
    static void aim(rs::GameObject& eyeObject, rs::Vec3 eye, rs::Vec3 towards) {
        eyeObject.setPosition(eye);
        eyeObject.setRotation(rs::Quat::lookRotation(towards - eye));
    }

    float now() const { return engine.time.time; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(kStep);
    }
    void run(float seconds) { steps(static_cast<int>(std::lround(seconds / kStep))); }
    // Runs frames until `done` holds, for at most `seconds`; returns whether it did.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.frame(kStep);
        }
        return done();
    }

private:
    static std::unique_ptr<rs::World> makeWorld(rs::Engine& engine, std::uint64_t seed) {
        game::registerGameTypes();
        engine.random.reseed(seed);
        rs::log::clearHistory();
        return rs::GameHost::makeWorld(engine);
    }
};

inline float horizontalDistance(rs::Vec3 a, rs::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace game::test
