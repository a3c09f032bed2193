// The real station scene, as a player meets it, for the tests that check its layout: loaded from
// assets/ with a seeded generator and resumed in the world with the heads-up shown (as after a
// sleep), with nothing or everything bought (the key list of FullStation.h). Frames are the
// driver's fixed 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "tests/support/FullStation.h"

namespace support {

class Station {
public:
    static constexpr float kFrame = 1.0f / 60;

    // Nothing or everything bought, a million in the till, resumed in the world after 1 s.
    explicit Station(bool everythingBought = false, std::uint64_t seed = 7, float width = 1280, float height = 720)
        : host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json") {
        std::vector<std::pair<std::string, int>> keys = {{"TutorialFirst", 1}, {"Uyuyor", 1}, {"MoneyPara", 1000000}};
        if (everythingBought)
            for (const auto& k : everythingBoughtKeys()) keys.emplace_back(k, 1);
        open(keys, seed);
        resize(width, height);
        run(1.0f);
    }
    // Opens on exactly these saved integer keys, before its first frame.
    explicit Station(std::initializer_list<std::pair<const char*, int>> keys, std::uint64_t seed = 7)
        : host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json") {
        open({keys.begin(), keys.end()}, seed);
    }

    rs::World& world() { return host.world(); }
    rs::UiSystem& ui() { return *world().system<rs::UiSystem>(); }
    void resize(float width, float height) { ui().setViewport(width, height); }
    void frame(float seconds = kFrame) { host.frame(seconds); }
    // Runs `seconds` of game time in frames of `step` seconds.
    void run(float seconds, float step = kFrame) {
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) host.frame(step);
    }

    rs::GameObject& player() { return *world().findByTag("Player"); }
    rs::Camera& camera() { return *rs::Camera::main(world()); }
    // The camera's height above the player's feet.
    float eyeHeight() { return camera().object().position().y - player().position().y; }

    // Stands the player's feet at `feet` and turns body and camera toward `target`.
    void stand(rs::Vec3 feet, rs::Vec3 target) {
        rs::GameObject& body = player();
        body.setPosition(feet);
        const rs::Vec3 eye = feet + rs::Vec3{0, eyeHeight(), 0};
        const rs::Vec3 flat{target.x - feet.x, 0, target.z - feet.z};
        if (flat.lengthSquared() > 1e-6f) body.setRotation(rs::Quat::lookRotation(flat));
        const rs::Vec3 toTarget = target - eye;
        if (toTarget.lengthSquared() > 1e-6f) camera().object().setRotation(rs::Quat::lookRotation(toTarget));
    }

    // Taps `button` where it is drawn, as a finger would: down for a frame, then up. False when
    // it is not on screen or something else lies over its centre.
    bool tap(const rs::Button& button) {
        float x = 0, y = 0;
        ui().layout();
        if (!ui().tapPoint(button, x, y) || ui().topTargetAt(x, y) != &button) return false;
        auto* input = world().system<rs::Input>();
        input->injectTouch(kTapFinger, rs::TouchPhase::Began, x, y);
        run(kFrame);
        input->injectTouch(kTapFinger, rs::TouchPhase::Ended, x, y);
        run(kFrame);
        return true;
    }
    static constexpr int kTapFinger = 91;

    rs::Engine engine;
    rs::GameHost host;

private:
    void open(const std::vector<std::pair<std::string, int>>& keys, std::uint64_t seed) {
        game::registerGameTypes();
        engine.random.reseed(seed);
        for (const auto& [key, value] : keys) engine.store->setInt(key, value);
        host.start();
    }
};

}  // namespace support
