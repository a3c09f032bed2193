// Fuel customer cars and pumps made in code, laid out the way the car and pump templates lay
// them out (a body collider tagged "BotAraba", a filler area tagged "PompaAlani" with its box
// switched off, a status text, a front trigger with the horn; a pump with its box, take-nozzle
// prompt and nozzle), small enough that each test sets only what it is about.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "game/forecourt/BenzinliktenGidenAraba.h"
#include "game/forecourt/PompayaBak.h"
#include "game/forecourt/TriggerStop.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {

struct Pump {
    rs::GameObject* body = nullptr;     // box collider; carries the prompt
    PompayaBak* prompt = nullptr;       // switched off until a car stops
    rs::GameObject* canvas = nullptr;   // the take-nozzle prompt (also its button's object)
    rs::GameObject* nozzle = nullptr;
    rs::GameObject* holster = nullptr;  // the nozzle's home carrier
    rs::GameObject* hold = nullptr;     // the player's carrier
    rs::GameObject* holdPose = nullptr;
    rs::GameObject* carried = nullptr;  // the carried-nozzle marker, tagged "PumpCollider", off
    rs::AudioSource* liftSound = nullptr;
};

inline Pump addPump(GameWorld& w, rs::Vec3 at, const std::string& name = "Pump") {
    Pump p;
    p.body = &w.marker(name, at);
    p.body->add<rs::BoxCollider>().size = {0.7f, 1.7f, 0.9f};
    p.liftSound = &p.body->add<rs::AudioSource>();
    p.canvas = &w.marker(name + "Canvas", at + rs::Vec3{0.9f, 1, 0});
    p.holster = &w.marker(name + "Holster", at + rs::Vec3{0.4f, 0.3f, 0});
    p.nozzle = &w.marker(name + "Nozzle", at + rs::Vec3{0.4f, 0.3f, 0}, p.holster);
    p.hold = &w.marker(name + "Hold", {0, 1.2f, -20});
    p.holdPose = &w.marker(name + "HoldPose", {0.3f, 1.25f, -19.4f}, p.hold);
    p.holdPose->setLocalScale({2, 2, 2});
    p.carried = &w.marker(name + "Carried", {0, 1.2f, -20}, p.hold);
    p.carried->setTag("PumpCollider");
    p.carried->setActive(false);

    PompayaBak& b = p.body->add<PompayaBak>();
    b.setEnabled(false);
    b.obje = p.body;
    b.uiCanvas = p.canvas;
    b.PompayiAlUI = p.canvas;
    b.ses = p.liftSound;
    b.objectToTeleport = p.nozzle;
    b.targetObject = p.hold;
    b.BurayaTeleport = p.holdPose;
    b.PumpCollider = p.carried;
    p.prompt = &b;
    return p;
}

struct CarOptions {
    bool agent = true;            // false: a car made without its navigation agent
    bool arrivingEnabled = true;  // the arriving behaviour starts switched on
    bool stopped = false;         // the agent starts with its stopped flag set
    float yaw = 0;                // heading in degrees (0 drives along +z)
    bool asTemplate = false;      // left switched off, to be copied by a spawner
};

struct Car {
    rs::GameObject* body = nullptr;  // tagged "BotAraba", solid box
    rs::NavAgent* agent = nullptr;
    rs::AudioSource* engineSound = nullptr;
    BenzinligeGelenAraba* arriving = nullptr;
    BenzinliktenGidenAraba* leaving = nullptr;  // switched off, as in the template
    rs::GameObject* status = nullptr;           // the status text object, off until the stop
    rs::GameObject* filler = nullptr;           // direct child tagged "PompaAlani", box off
    rs::GameObject* wheel = nullptr;            // the front-left wheel
    rs::GameObject* front = nullptr;            // the front trigger zone
    TriggerStop* frontStop = nullptr;
    rs::AudioSource* horn = nullptr;

    rs::BoxCollider* fillerBox() const { return filler->get<rs::BoxCollider>(); }
};

// A car at `at` heading for `route`; `pump` (may be null) is the prompt its arrival enables.
// The car is built switched off and switched on at the end, as a spawner's copy is (unless it
// is to be a template).
inline Car addCar(GameWorld& w, rs::Vec3 at, const std::vector<rs::GameObject*>& route, PompayaBak* pump,
                  CarOptions options = {}, const std::string& name = "Car") {
    Car c;
    c.body = &w.world.create(name);
    c.body->setActive(false);
    c.body->setTag("BotAraba");
    c.body->setPosition(at);
    c.body->setRotation(rs::Quat::angleAxis(options.yaw, {0, 1, 0}));
    auto& box = c.body->add<rs::BoxCollider>();
    box.center = {0, 0.75f, 0};
    box.size = {1.8f, 1.5f, 4.2f};
    if (options.agent) {
        c.agent = &c.body->add<rs::NavAgent>();
        c.agent->speed = 5;
        c.agent->acceleration = 8;
        c.agent->angularSpeed = 240;
        c.agent->radius = 1;
        c.agent->height = 1.5f;
        if (options.stopped) c.agent->setStopped(true);
    }
    c.engineSound = &c.body->add<rs::AudioSource>();
    c.engineSound->loop = true;

    c.wheel = &w.marker(name + "WheelFL", {}, c.body);
    c.wheel->setLocalPosition({-0.85f, 0.35f, 1.35f});
    c.status = &w.marker(name + "Status", {}, c.body);
    c.status->setLocalPosition({0, 2.3f, 0});
    c.status->add<rs::Text3D>();
    c.status->setActive(false);
    c.filler = &w.marker(name + "Filler", {}, c.body);
    c.filler->setLocalPosition({-0.95f, 0.95f, -1.3f});
    c.filler->setTag("PompaAlani");
    auto& fillerBox = c.filler->add<rs::BoxCollider>();
    fillerBox.size = {0.3f, 0.4f, 0.5f};
    fillerBox.setEnabled(false);

    rs::GameObject& hornObject = w.marker(name + "Horn", {}, c.body);
    c.horn = &hornObject.add<rs::AudioSource>();
    c.front = &w.marker(name + "Front", {}, c.body);
    c.front->setLocalPosition({});
    auto& zone = c.front->add<rs::BoxCollider>();
    zone.isTrigger = true;
    zone.center = {0, 0.75f, 3.0f};
    zone.size = {1.6f, 1.2f, 1.5f};
    c.frontStop = &c.front->add<TriggerStop>();
    c.frontStop->agent = c.agent;
    c.frontStop->horn1 = c.horn;

    c.arriving = &c.body->add<BenzinligeGelenAraba>();
    for (rs::GameObject* p : route) c.arriving->waypoints.emplace_back(p);
    c.arriving->wheelMeshes.emplace_back(c.wheel);
    c.arriving->DurumTexti = c.status;
    c.arriving->scriptPompa = pump;
    if (!options.arrivingEnabled) c.arriving->setEnabled(false);

    c.leaving = &c.body->add<BenzinliktenGidenAraba>();
    c.leaving->setEnabled(false);
    c.leaving->wheelMeshes.emplace_back(c.wheel);
    c.leaving->script = pump;

    if (options.asTemplate) c.body->setTemplate(true);
    else c.body->setActive(true);
    return c;
}

}  // namespace game::test
