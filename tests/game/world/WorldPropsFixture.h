// Small worlds for the ball games, props, traffic and pedestrian tests: the game world of
// GameFixture.h with these classes registered (so template copies carry their fields), solid
// walkable ground, and the objects the tests put together again and again: a ball on the
// ground with its prompt, sounds and contact zone, a traffic car, a pedestrian.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/WaypointController.h"
#include "game/world/WorldPropsTypes.h"
#include "game/world/Yuru.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {

// A GameWorld whose ground is also a solid floor (balls rest on it, rays hit it).
class PropsWorld : public GameWorld {
public:
    explicit PropsWorld(std::uint64_t seed = 7) : GameWorld(seed) { registerWorldPropsTypes(); }

    rs::GameObject& floor(float sizeX = 60, float sizeZ = 60, rs::Vec3 top = {}) {
        rs::GameObject& g = ground(top, sizeX, sizeZ, "Floor");
        g.add<rs::BoxCollider>().size = {sizeX, 0.2f, sizeZ};
        // The size is set after the collider joined the physics world; rays before the first
        // physics step must see it already.
        world.system<rs::PhysicsWorld>()->syncTransforms();
        return g;
    }

    int lines(const std::string& needle) const { return rs::log::historyCount(needle); }
};

// A ball: a solid sphere (the rigid body's shape), a slightly larger trigger for its contacts,
// a free rigid body, a world prompt and three sounds.
struct Ball {
    rs::GameObject* object = nullptr;
    rs::Rigidbody* body = nullptr;
    rs::GameObject* prompt = nullptr;
    rs::AudioSource* sounds[3] = {};
};

inline Ball addBall(GameWorld& w, rs::Vec3 at, float radius = 0.12f, const std::string& name = "Ball") {
    Ball b;
    b.object = &w.marker(name, at);
    b.object->add<rs::SphereCollider>().radius = radius;
    auto& zone = b.object->add<rs::SphereCollider>();
    zone.isTrigger = true;
    zone.radius = radius + 0.02f;
    b.body = &b.object->add<rs::Rigidbody>();
    for (auto*& s : b.sounds) s = &b.object->add<rs::AudioSource>();
    b.prompt = &w.marker(name + "Prompt", {}, b.object);
    return b;
}


// A traffic car at `at` with its route and one wheel.
struct TrafficCar {
    rs::GameObject* body = nullptr;
    rs::NavAgent* agent = nullptr;
    rs::GameObject* wheel = nullptr;
    WaypointController* controller = nullptr;
};

inline TrafficCar addTrafficCar(GameWorld& w, rs::Vec3 at, const std::vector<rs::GameObject*>& route, bool withAgent = true,
                                const std::string& name = "TrafficCar") {
    TrafficCar c;
    c.body = &w.world.create(name);
    c.body->setActive(false);
    c.body->setTag("Trafik");
    c.body->setPosition(at);
    if (withAgent) {
        c.agent = &c.body->add<rs::NavAgent>();
        c.agent->speed = 6;
        c.agent->acceleration = 6;
        c.agent->radius = 0.5f;
    }
    c.wheel = &w.marker(name + "Wheel", {}, c.body);
    c.wheel->setLocalPosition({-0.85f, 0.35f, 1.35f});
    c.controller = &c.body->add<WaypointController>();
    for (rs::GameObject* p : route) c.controller->waypoints.emplace_back(p);
    c.controller->wheelMeshes.emplace_back(c.wheel);
    c.body->setActive(true);
    return c;
}

// A pedestrian at `at` with its route, an Animator and its footstep sound.
struct Walker {
    rs::GameObject* body = nullptr;
    rs::NavAgent* agent = nullptr;
    rs::Animator* animator = nullptr;
    Yuru* yuru = nullptr;
};

inline Walker addWalker(GameWorld& w, rs::Vec3 at, const std::vector<rs::GameObject*>& route, bool withAgent = true,
                        const std::string& name = "Walker") {
    Walker p;
    p.body = &w.world.create(name);
    p.body->setActive(false);
    p.body->setTag("Yaya");
    p.body->setPosition(at);
    if (withAgent) {
        p.agent = &p.body->add<rs::NavAgent>();
        p.agent->speed = 1.3f;
        p.agent->radius = 0.3f;
    }
    p.animator = &p.body->add<rs::Animator>();
    p.yuru = &p.body->add<Yuru>();
    for (rs::GameObject* r : route) p.yuru->waypoints.emplace_back(r);
    p.body->setActive(true);
    return p;
}

}  // namespace game::test
