// Small navigation worlds for the nav tests: an engine, a world with a NavWorld, and helpers to
// lay out ground boxes, obstacles and agents and to run fixed 0.02 s physics steps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"

namespace rs::test {

// Ground boxes here are 0.2 m thick and centred 0.1 m below y = 0, so the walkable top is y = 0.
struct NavFixture {
    static constexpr float kStep = 0.02f;

    Engine engine;
    World world{engine};
    NavWorld& nav;

    explicit NavFixture(NavSettings settings = {})
        : nav(world.addSystem(std::make_unique<NavWorld>(world, settings))) {}

    GameObject& ground(Vec3 centre, float sizeX, float sizeZ, const std::string& name = "ground") {
        GameObject& o = world.create(name);
        o.setPosition(centre - Vec3{0, 0.1f, 0});
        o.add<NavSurface>().size = {sizeX, 0.2f, sizeZ};
        return o;
    }
    GameObject& obstacle(Vec3 centre, Vec3 size, const std::string& name = "obstacle") {
        GameObject& o = world.create(name);
        o.setPosition(centre);
        o.add<NavObstacle>().size = size;
        return o;
    }
    NavAgent& agent(Vec3 at, const std::string& name = "agent") {
        GameObject& o = world.create(name);
        o.setPosition(at);
        return o.add<NavAgent>();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(kStep);
    }
    void run(float seconds) { steps(static_cast<int>(seconds / kStep + 0.5f)); }
    // Steps until `done` holds, at most `seconds`; returns whether it did.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done()) return true;
            world.frame(kStep);
        }
        return done();
    }
};

inline float horizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

inline float pathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace rs::test
