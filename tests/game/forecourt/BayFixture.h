// A charging or wash bay made in code, laid out the way the bay templates lay it out: a station
// object holding the spawner (copies go under it), one customer-car template with its engine
// sound, a wheel and the paid-amount marker, an approach route ending in the bay and an exit
// route, two money labels and, for the wash, the bay's animation, sound and four sprays.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/forecourt/ChargingAraba.h"
#include "game/forecourt/ChargingArabaSpawn.h"
#include "game/forecourt/ForecourtTypes.h"
#include "game/forecourt/WashingAraba.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {

struct BayOptions {
    bool wash = false;           // a wash bay (WashingAraba) instead of a charging bay
    int approachPoints = 2;      // the approach's last point is the bay itself
    int exitPoints = 3;
    bool agent = true;           // false: the car template has no navigation agent
    bool stationOn = true;       // false: the bay stands switched off (not bought)
    std::uint64_t seed = 7;
};

struct Bay {
    GameWorld w;
    BayOptions options;
    rs::GameObject* station = nullptr;  // the object a purchase switches on; holds the spawner
    ChargingArabaSpawn* spawner = nullptr;
    rs::GameObject* spawnPoint = nullptr;
    rs::GameObject* bayPoint = nullptr;  // the approach's last point
    std::vector<rs::GameObject*> approach, exit;
    rs::GameObject* templ = nullptr;
    rs::Label* money = nullptr;
    rs::Label* money2 = nullptr;
    rs::AudioSource* buySound = nullptr;
    rs::Animation* washAnim = nullptr;
    rs::AudioSource* washSound = nullptr;
    std::vector<rs::ParticleEffect*> sprays;

    explicit Bay(BayOptions o = {}) : w(o.seed), options(o) {
        registerForecourtServiceTypes();  // the copier needs the cars' fields
        w.ground({0, 0, 0}, 80, 80);
        w.bake();
        rs::GameObject& hud = w.marker("HUD", {});
        money = &w.marker("Money", {}, &hud).add<rs::Label>();
        money2 = &w.marker("Money2", {}, &hud).add<rs::Label>();
        buySound = &w.marker("BuySound", {}, &hud).add<rs::AudioSource>();

        station = &w.world.create("Station");
        station->setActive(false);
        spawnPoint = &w.marker("SpawnPoint", {-20, 0, -25}, station);
        spawnPoint->setRotation(rs::Quat::angleAxis(90, {0, 1, 0}));
        // The approach comes up from the south and ends in the bay at the origin; the exit
        // leaves north, then east and back south.
        for (int i = 0; i < o.approachPoints; ++i) {
            const float z = -8.0f * static_cast<float>(o.approachPoints - 1 - i);
            approach.push_back(&w.marker("In" + std::to_string(i), {0, 0, z}, station));
        }
        const rs::Vec3 exitPath[] = {{0, 0, 12}, {14, 0, 12}, {18, 0, -20}, {24, 0, -28}};
        for (int i = 0; i < o.exitPoints; ++i) exit.push_back(&w.marker("Out" + std::to_string(i), exitPath[i], station));
        if (o.approachPoints > 0) bayPoint = approach.back();
        if (o.wash) {
            rs::GameObject& tunnel = w.marker("Tunnel", {0, 0, 0}, station);
            washAnim = &tunnel.add<rs::Animation>();
            washSound = &tunnel.add<rs::AudioSource>();
            washSound->loop = true;
            for (int i = 0; i < 4; ++i)
                sprays.push_back(&w.marker("Water" + std::to_string(i + 1), {}, &tunnel).add<rs::ParticleEffect>());
        }

        templ = &w.world.create(o.wash ? "WashCar" : "ChargeCar", station);
        templ->setActive(false);
        templ->setTemplate(true);
        templ->setTag("BotAraba");
        if (o.agent) {
            auto& agent = templ->add<rs::NavAgent>();
            agent.speed = 5;
            agent.acceleration = 8;
            agent.angularSpeed = 240;
            agent.radius = 1;
            agent.height = 1.5f;
            agent.stoppingDistance = 0.45f;
        }
        auto& engineSound = templ->add<rs::AudioSource>();
        engineSound.loop = true;
        engineSound.playOnAwake = true;
        rs::GameObject& wheel = w.marker("Wheel", {}, templ);
        rs::GameObject& marker = w.marker("PaidMarker", {}, templ);
        auto& markerText = marker.add<rs::Text3D>();
        marker.setActive(false);

        ServiceBayCar* car = nullptr;
        if (o.wash) {
            auto& wash = templ->add<WashingAraba>();
            wash.WashAnim = washAnim;
            wash.carWashSes = washSound;
            wash.water1 = sprays[0];
            wash.water2 = sprays[1];
            wash.water3 = sprays[2];
            wash.water4 = sprays[3];
            car = &wash;
        } else {
            car = &templ->add<ChargingAraba>();
        }
        for (rs::GameObject* p : approach) car->waypoints.emplace_back(p);
        for (rs::GameObject* p : exit) car->secondaryWaypoints.emplace_back(p);
        car->wheelMeshes.emplace_back(&wheel);
        car->paraText = money;
        car->paraText2 = money2;
        car->VerilenParaUI = &marker;
        car->VerilenParaText = &markerText;
        car->buySound = buySound;

        spawner = &station->add<ChargingArabaSpawn>();
        spawner->vehiclePrefabs = {templ};
        spawner->spawnPoints = {spawnPoint};
        car->script = spawner;
        if (o.stationOn) station->setActive(true);
    }

    // The customer car now in the bay's hands (not the template), or null.
    rs::GameObject* copy() const { return w.world.findByTag("BotAraba"); }
    ServiceBayCar* car() const {
        rs::GameObject* c = copy();
        return c ? c->get<ServiceBayCar>() : nullptr;
    }
    int copies() const { return static_cast<int>(w.world.findAllByTag("BotAraba").size()); }
    int balance() const { return w.engine.store->getInt(kMoneyKey, 0); }
    bool waitForCopy(float seconds = 11) { return w.runUntil([&] { return copy() != nullptr; }, seconds); }
};

}  // namespace game::test
