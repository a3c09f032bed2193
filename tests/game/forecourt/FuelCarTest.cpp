// The fuel customer's car on its road: who serves it at the pump (PompaciSayi), the front
// trigger that halts it, the pump-area trigger that readies its filler, the leaving car that
// frees the pump, and bad data (a car without an agent, routes that never arrive).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/KeyStore.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/BenzinSpawner.h"
#include "game/forecourt/TriggerExample.h"
#include "tests/game/forecourt/ForecourtFixture.h"

namespace game::test {
namespace {

// Builds small worlds with baked ground, lets cars drive in simulated time and checks the state
// they end in. Cars and pumps come from the forecourt fixture, and two scenes build on it:
// RoadScene for one car meeting obstacles on a straight road, and PumpRoad for the full cycle of
// spawner, approach, pump and exit. In both, the ground is baked before a car is added, and a
// car's fields are changed only before the next frame runs. This first test drives one car to its
// stop per table row and checks that every sign of the player path appears together or not at all.
TEST(BenzinligeGelenAraba, PompaciSayiOneToFourPicksTheAttendantKeyAndAnyOtherValueTakesThePlayerPath) {
    const char* keys[] = {"EmployeePompaci", "EmployeePompaci2", "EmployeePompaci3", "EmployeePompaci4"};
    struct Case {
        int pompaciSayi;
        unsigned keysSet;  // bit i: keys[i] holds 1
        bool playerServes;
    };
    // The key that counts is keys[PompaciSayi - 1]. For {3, 0xB}, 0xB sets bits 0, 1 and 3, so the
    // third key is missing and the player serves although three other keys are set. The rows with
    // 0, 5 and -1 set all four keys to show that none of them applies outside 1 to 4.
    const Case cases[] = {{0, 0xF, true},  {5, 0xF, true},  {-1, 0xF, true}, {1, 0x0, true},
                          {1, 0x1, false}, {2, 0x1, true},  {2, 0x2, false}, {3, 0xB, true},
                          {4, 0x8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PompaciSayi " << c.pompaciSayi << ", keys set " << c.keysSet);
        GameWorld w;
        for (int i = 0; i < 4; ++i)
            if (c.keysSet & (1u << i)) w.engine.store->setInt(keys[i], 1);
        w.ground({0, 0, 0}, 30, 30);
        w.bake();
        Pump pump = addPump(w, {4, 0, 8});
        rs::GameObject& stop = w.marker("Stop", {0, 0, 6});
        Car car = addCar(w, {0, 0, 0}, {&stop}, pump.prompt);
        car.arriving->PompaciSayi = c.pompaciSayi;
        w.run(5);
        EXPECT_LT(horizontalDistance(car.body->position(), stop.position()), 0.5f);
        // Both paths bring the car to its stop, as the distance check shows, but hasArrived()
        // turns true only on the player path. With an attendant the agent stays unstopped, the
        // engine sound stays on and the arriving behaviour remains enabled, so hasArrived() cannot
        // be used to ask whether an attended car is there.
        EXPECT_EQ(car.arriving->hasArrived(), c.playerServes);
        EXPECT_EQ(car.status->activeSelf(), c.playerServes);
        EXPECT_EQ(car.agent->isStopped(), c.playerServes);
        EXPECT_EQ(car.engineSound->enabled(), !c.playerServes);
        EXPECT_EQ(pump.prompt->enabled(), c.playerServes);
        EXPECT_EQ(car.arriving->enabled(), !c.playerServes);
    }
}

// A long straight road along +z with a car at its start heading for its far end.
struct RoadScene {
    // The world has to be declared first, because the initialiser of `end` already creates an
    // object in it. The car is filled in by the constructor body, after the bake, since addCar
    // switches it on before returning.
    GameWorld w;
    rs::GameObject& end = w.marker("End", {0, 0, 80});
    Car car;

    RoadScene() {
        w.ground({0, 0, 40}, 20, 100);
        w.bake();
        car = addCar(w, {0, 0, 0}, {&end}, nullptr);
    }
    // The capsule stands on `at` and reaches 1.8 up, so it crosses the car's front zone, which
    // spans heights 0.15 to 1.35. It has no agent and moves only when a test repositions it.
    rs::GameObject& obstacle(const std::string& name, const std::string& tag, rs::Vec3 at) {
        rs::GameObject& o = w.marker(name, at);
        o.setTag(tag);
        auto& capsule = o.add<rs::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        return o;
    }
    float carZ() const { return car.body->position().z; }
    // Runs until the car has stood still for a second; false if it never did within `seconds`.
    bool untilHeld(float seconds) {
        float lastZ = carZ();
        int still = 0;
        return w.runUntil(
            [&] {
                // Movement is measured from one call to the next, so this relies on the predicate
                // running once per step. One moving step resets the count, which keeps a car that
                // is just pulling away or still braking from passing as held.
                still = std::fabs(carZ() - lastZ) < 1e-4f ? still + 1 : 0;
                lastZ = carZ();
                return still >= 50;
            },
            seconds);
    }
};

TEST(TriggerStop, HaltsTheCarWhileThePlayerStandsInFrontAndLetsItDriveOnWhenThePlayerStepsAway) {
    RoadScene s;
    rs::GameObject& player = s.obstacle("Player", "Player", {0, 0, 20});
    ASSERT_TRUE(s.untilHeld(10));
    EXPECT_TRUE(s.car.agent->isStopped());
    EXPECT_TRUE(s.car.frontStop->hasHonked());
    EXPECT_EQ(s.car.horn->playCount(), 1);
    // Held with its front zone on the player: about 3.75 m + the player's radius short of them.
    EXPECT_NEAR(s.carZ(), 20 - 0.35f - 3.75f, 0.3f);

    player.setPosition({8, 0, 20});
    s.w.steps(2);
    EXPECT_FALSE(s.car.agent->isStopped());
    EXPECT_FALSE(s.car.horn->isPlaying());
    const float heldAt = s.carZ();
    s.w.run(1);
    // No new destination is given, so this also shows that the agent kept its route while stopped.
    // With acceleration 8 and speed 5 it could cover about 3.4 m in this second, well over the 1 m
    // asked for.
    EXPECT_GT(s.carZ(), heldAt + 1);
}

TEST(TriggerStop, StopsForCarsPlayersAndPedestriansOnlyAndHonksOnceInTheCarsLife) {
    RoadScene s;
    // Something with another tag right in the way is driven through.
    s.obstacle("Bollard", "Untagged", {0, 0, 10});
    rs::GameObject& walker = s.obstacle("Walker", "Yaya", {0, 0, 30});
    ASSERT_TRUE(s.untilHeld(15));
    // Being past 20 proves that the bollard at 10 did not hold the car; the walker at 30 should
    // stop it near 25.9.
    EXPECT_GT(s.carZ(), 20);
    EXPECT_EQ(s.car.horn->playCount(), 1);

    walker.setPosition({8, 0, 30});
    rs::GameObject& other = s.w.world.create("OtherCar");
    other.setTag("BotAraba");
    other.setPosition({0, 0, 50});
    other.add<rs::BoxCollider>().size = {1.8f, 1.5f, 4.2f};
    // The still count starts from zero on each call, so the standstill at the walker is not
    // mistaken for the new one. The other car's near face is at 47.9, which puts the expected halt
    // near 44.
    ASSERT_TRUE(s.untilHeld(15));
    EXPECT_GT(s.carZ(), 40);
    EXPECT_TRUE(s.car.agent->isStopped());
    EXPECT_EQ(s.car.horn->playCount(), 1);  // later obstacles stop it silently
}

TEST(TriggerStop, APlayerWalkingOffFromInFrontOfACarWaitingAtItsPumpLeavesItWaitingThere) {
    RoadScene s;
    Pump pump = addPump(s.w, {3, 0, 10});
    rs::GameObject& stop = s.w.marker("Stop", {0, 0, 10});
    // Replaces the route to the far end before the first frame, so the car makes for the pump from
    // the start.
    s.car.arriving->waypoints = {&stop};
    s.car.arriving->scriptPompa = pump.prompt;
    ASSERT_TRUE(s.w.runUntil([&] { return s.car.arriving->hasArrived(); }, 10));
    // The front zone covers 2.25 to 3.75 ahead of the car's origin, so 3.5 puts the player inside
    // it. Moving them 8 m sideways then produces the trigger exit this test is about, on a car
    // that was already stopped by its arrival.
    rs::GameObject& player = s.obstacle("Player", "Player", s.car.body->position() + rs::Vec3{0, 0, 3.5f});
    s.w.run(1);
    player.setPosition(player.position() + rs::Vec3{8, 0, 0});
    s.w.run(3);
    // The stopped flag is cleared; the car rolls at most the rest of the half metre within
    // which it counted as arrived, and stands there, still waiting.
    EXPECT_FALSE(s.car.agent->isStopped());
    EXPECT_LT(horizontalDistance(s.car.body->position(), stop.position()), 0.5f);
    EXPECT_LT(s.car.agent->velocity().length(), 1e-3f);
    EXPECT_TRUE(pump.prompt->enabled());
    EXPECT_TRUE(s.car.status->activeSelf());
}

TEST(TriggerExample, SwitchesOnOnlyTheDirectPompaAlaniChildrenOfACarThatDrivesIn) {
    GameWorld w;
    rs::GameObject& area = w.marker("PumpArea", {0, 1, 0});
    auto& zone = area.add<rs::BoxCollider>();
    zone.isTrigger = true;
    // Centred at the origin, the zone reaches 3 m each way along z. Vehicles parked at 20 and 30
    // are well outside it, so the first step gives a baseline with no log entries.
    zone.size = {2.6f, 2, 6};
    area.add<TriggerExample>();

    auto child = [&](rs::GameObject& parent, const std::string& name, const std::string& tag, bool withBox) {
        rs::GameObject& o = w.marker(name, parent.position(), &parent);
        o.setTag(tag);
        if (withBox) o.add<rs::BoxCollider>().setEnabled(false);
        return &o;
    };
    auto vehicle = [&](const std::string& name, const std::string& tag, rs::Vec3 at) -> rs::GameObject& {
        rs::GameObject& o = w.marker(name, at);
        o.setTag(tag);
        o.add<rs::BoxCollider>().size = {1.8f, 1.5f, 4.2f};
        return o;
    };
    rs::GameObject& car = vehicle("Car", "BotAraba", {0, 0.75f, 20});
    rs::GameObject* filler = child(car, "Filler", "PompaAlani", true);
    rs::GameObject* bareFiller = child(car, "BareFiller", "PompaAlani", false);
    rs::GameObject* door = child(car, "Door", "Kapi", true);
    // The tagged filler sits one level further down, under an untagged child, so a search through
    // all descendants would wrongly switch it on.
    rs::GameObject* deep = child(*child(car, "Look", "", false), "DeepFiller", "PompaAlani", true);
    rs::GameObject& cart = vehicle("Cart", "Yaya", {0, 0.75f, 30});
    rs::GameObject* cartFiller = child(cart, "CartFiller", "PompaAlani", true);
    w.steps(1);
    EXPECT_EQ(rs::log::historyCount("PompayiTak bulundu!"), 0);

    car.setPosition({0, 0.75f, 0});
    // The cart also overlaps the zone and carries a filler of its own, so only its "Yaya" tag can
    // keep that filler's box off.
    cart.setPosition({0, 0.75f, 1});
    w.steps(1);
    EXPECT_TRUE(filler->get<rs::BoxCollider>()->enabled());
    EXPECT_EQ(bareFiller->get<rs::BoxCollider>(), nullptr);
    EXPECT_FALSE(door->get<rs::BoxCollider>()->enabled());
    EXPECT_FALSE(deep->get<rs::BoxCollider>()->enabled());
    EXPECT_FALSE(cartFiller->get<rs::BoxCollider>()->enabled());
    EXPECT_EQ(rs::log::historyCount("PompayiTak bulundu!"), 2);  // both direct fillers, box or not

    // Leaving the zone changes nothing.
    car.setPosition({0, 0.75f, 20});
    w.steps(2);
    EXPECT_TRUE(filler->get<rs::BoxCollider>()->enabled());
    EXPECT_EQ(rs::log::historyCount("PompayiTak bulundu!"), 2);
}

// A pump, its spawner and one car template whose copies drive a one-waypoint approach and,
// once sent off, a two-waypoint exit.
struct PumpRoad {
    GameWorld w;
    Pump pump;
    BenzinSpawner* spawner = nullptr;
    Car templ;

    explicit PumpRoad(CarOptions options = {}) {
        w.ground({0, 0, 0}, 60, 60);
        w.bake();
        pump = addPump(w, {3, 0, 0});
        rs::GameObject& spawnPoint = w.marker("SpawnPoint", {0, 0, -20});
        rs::GameObject& stop = w.marker("Stop", {0, 0, 0});
        rs::GameObject& exit0 = w.marker("Exit0", {0, 0, 12});
        rs::GameObject& exit1 = w.marker("Exit1", {12, 0, 12});
        // Forced whatever the caller passes: the template has to stay switched off so that copy()
        // finds only cars the spawner has made.
        options.asTemplate = true;
        templ = addCar(w, {0, 0, 40}, {&stop}, pump.prompt, options, "FuelCar");
        templ.leaving->waypoints = {&exit0, &exit1};
        spawner = &w.world.create("Spawner").add<BenzinSpawner>();
        spawner->vehiclePrefabs = {templ.body};
        spawner->spawnPoints = {&spawnPoint};
        // The template needs the spawner and the spawner needs the template, so this link is
        // closed last. It must be in place before the first frame step, because the copies take
        // their wiring from the template.
        templ.leaving->script2 = spawner;
    }
    rs::GameObject* copy() const { return w.world.findByTag("BotAraba"); }
};

TEST(BenzinliktenGidenAraba, StartOnFreesThePumpRearmsTheSpawnerAndTheCarIsRemovedAtItsLastExitWaypoint) {
    PumpRoad r;
    ASSERT_TRUE(r.w.runUntil([&] { return r.copy() != nullptr; }, 11));
    // The reference turns false once the car is removed, which the wait near the end depends on; a
    // plain pointer would dangle there.
    rs::ObjectRef car = r.copy();
    auto* arriving = car->get<BenzinligeGelenAraba>();
    ASSERT_TRUE(r.w.runUntil([&] { return arriving->hasArrived(); }, 15));
    ASSERT_TRUE(r.pump.prompt->enabled());
    r.pump.prompt->PompayiTut();
    ASSERT_TRUE(r.pump.prompt->PompaOK);
    ASSERT_FALSE(r.spawner->canSpawn);
    const float due = r.spawner->nextSpawn();
    // Running past the due time while the spawner is disarmed means that re-arming alone is enough
    // for a copy at the next step. The due time is at most 10 s away, so the 15 s limit leaves
    // room for the extra second.
    r.w.runUntil([&] { return r.w.now() > due + 1; }, 15);  // the customer took a while

    // What the payment does a second after the hang-up.
    auto* leaving = car->get<BenzinliktenGidenAraba>();
    leaving->setEnabled(true);
    leaving->StartON();
    EXPECT_FALSE(r.pump.prompt->PompaOK);
    EXPECT_FALSE(r.pump.prompt->enabled());
    EXPECT_TRUE(r.spawner->canSpawn);
    // Unlike SetSpawnActive(true), this re-arming draws no new interval, so the time that has
    // already passed still counts.
    EXPECT_EQ(r.spawner->nextSpawn(), due);
    EXPECT_FALSE(car->get<rs::NavAgent>()->isStopped());

    // The next car is copied at the spawner's next frame step, while this one drives off.
    r.w.steps(1);
    // With two tagged cars in the world, copy() could return either one, so the rest of the test
    // keeps to `car`.
    EXPECT_EQ(r.w.world.findAllByTag("BotAraba").size(), 2u);
    rs::GameObject* wheel = car->findChild("FuelCarWheelFL");
    ASSERT_NE(wheel, nullptr);
    const rs::Quat wheelBefore = wheel->localRotation();
    r.w.run(1);
    EXPECT_FALSE(wheel->localRotation() == wheelBefore);  // its wheels turn as it drives off
    ASSERT_TRUE(r.w.runUntil([&] { return !car; }, 20));
    // The one left is the second copy. Making it disarmed the spawner again, so no third car
    // follows.
    EXPECT_EQ(r.w.world.findAllByTag("BotAraba").size(), 1u);
}

TEST(BenzinligeGelenAraba, ACarWithoutANavigationAgentLogsOnceAndStaysAtItsSpawnPointWithItsSpawnerWaiting) {
    PumpRoad r({.agent = false});
    ASSERT_TRUE(r.w.runUntil([&] { return r.copy() != nullptr; }, 11));
    rs::GameObject* car = r.copy();
    const rs::Vec3 spawnedAt = car->position();
    // A minute is several times the longest spawn interval, so a spawner that did not wait for its
    // car would have made more copies by now.
    r.w.run(60);
    EXPECT_EQ(rs::log::historyCount(WaypointFollower::kMissingAgentError), 1);
    EXPECT_EQ(car->position(), spawnedAt);
    EXPECT_FALSE(car->get<BenzinligeGelenAraba>()->hasArrived());
    EXPECT_FALSE(r.pump.prompt->enabled());
    EXPECT_FALSE(r.spawner->canSpawn);
    EXPECT_EQ(r.w.world.findAllByTag("BotAraba").size(), 1u);
}

TEST(BenzinligeGelenAraba, ARouteThatCannotBeDrivenNeverArrivesAndTheGameGoesOn) {
    for (const bool emptyRoute : {true, false}) {
        SCOPED_TRACE(emptyRoute ? "empty route" : "waypoint on another island");
        GameWorld w;
        w.ground({0, 0, 0}, 20, 20, "Near");
        // The first ground ends at x = 10 and this one begins at x = 20, so no path joins them.
        w.ground({30, 0, 0}, 20, 20, "Island");
        w.bake();
        Pump pump = addPump(w, {3, 0, 6});
        rs::GameObject& reachable = w.marker("P0", {0, 0, 6});
        rs::GameObject& island = w.marker("P1", {30, 0, 0});
        std::vector<rs::GameObject*> route;
        if (!emptyRoute) route = {&reachable, &island};
        Car car = addCar(w, {0, 0, -6}, route, pump.prompt);
        w.run(60);
        EXPECT_FALSE(car.arriving->hasArrived());
        EXPECT_FALSE(pump.prompt->enabled());
        EXPECT_FALSE(car.status->activeSelf());
        // With the island route the car does reach its first waypoint and then stays there.
        // Arrival belongs to the last waypoint, so standing at P0 must leave the prompt and the
        // status text off.
        const rs::Vec3 expectedSpot = emptyRoute ? rs::Vec3{0, 0, -6} : reachable.position();
        EXPECT_LT(horizontalDistance(car.body->position(), expectedSpot), 0.5f);
    }
}

}  // namespace
}  // namespace game::test
