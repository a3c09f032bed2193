// Small worlds for the physics tests: an engine, a world with the physics module, helpers to
// make collider objects, and a behaviour that records every trigger call it gets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace rs::physics_test {

using Phase = World::TriggerPhase;

// Records trigger calls with the step (frame) they came in.
class TriggerLog : public Behaviour {
    RS_COMPONENT(TriggerLog)

public:
    struct Call {
        Phase phase;
        Collider* other;
        std::uint64_t frame;
    };
    std::vector<Call> calls;

    void onTriggerEnter(Collider& c) override { record(Phase::Enter, c); }
    void onTriggerStay(Collider& c) override { record(Phase::Stay, c); }
    void onTriggerLeave(Collider& c) override { record(Phase::Leave, c); }

    int count(Phase phase) const {
        int n = 0;
        for (const Call& c : calls) n += c.phase == phase;
        return n;
    }

private:
    void record(Phase phase, Collider& other) { calls.push_back({phase, &other, engine().time.frameCount}); }
};

// One small world with the physics module. Table tests make one per case.
struct PhysicsScene {
    Engine engine;
    World world{engine};
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>(world));

    // One frame of exactly one physics step.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.frame(Time::kFixedStep);
    }

    GameObject& box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}, bool trigger = false,
                    GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        o.setActive(false);  // configured before it joins, as a scene load does
        o.setLocalPosition(position);
        auto& c = o.add<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        o.setActive(true);
        return o;
    }

    GameObject& sphere(const std::string& name, Vec3 position, float radius = 0.5f, bool trigger = false) {
        GameObject& o = world.create(name);
        o.setActive(false);
        o.setLocalPosition(position);
        auto& c = o.add<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        o.setActive(true);
        return o;
    }
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

}  // namespace rs::physics_test
