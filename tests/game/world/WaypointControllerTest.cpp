// The traffic car: first to waypoint 0 wherever it was placed, on along its route, removed in the
// physics step it reaches the last waypoint; wheels turned by speed x 2 degrees at every physics
// step with no minimum; without an agent or a route it stands for good.
#include "game/world/WaypointController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/common/WaypointFollower.h"
#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

struct Road {
    PropsWorld w;
    Road() {
        w.ground({0, 0, 0}, 80, 20);
        w.bake();
    }
};

TEST(WaypointController, DrivesToWaypointZeroFirstThenAlongTheRouteAndIsRemovedAtTheLast) {
    Road r;
    rs::GameObject& a = r.w.marker("A", {-10, 0, 0});
    rs::GameObject& b = r.w.marker("B", {10, 0, 5});
    rs::GameObject& c = r.w.marker("C", {25, 0, 0});
    // Placed past A: it turns back for A before B and C.
    TrafficCar car = addTrafficCar(r.w, {0, 0, 0}, {&a, &b, &c});
    rs::ObjectRef ref(car.body);
    float minX = 0;
    int lastIndex = 0;
    const bool removed = r.w.runUntil(
        [&] {
            if (!ref) return true;
            minX = std::min(minX, ref->position().x);
            EXPECT_GE(car.controller->waypointIndex(), lastIndex);
            lastIndex = car.controller->waypointIndex();
            return false;
        },
        30);
    ASSERT_TRUE(removed);
    EXPECT_LT(minX, -9.4f);
    EXPECT_EQ(lastIndex, 2);
}

TEST(WaypointController, ACarWithARouteOfOneWaypointDrivesToItAndIsRemovedOnArrival) {
    Road r;
    rs::GameObject& end = r.w.marker("End", {20, 0, 0});
    TrafficCar car = addTrafficCar(r.w, {0, 0, 0}, {&end});
    rs::ObjectRef ref(car.body);
    rs::Vec3 last{};
    ASSERT_TRUE(r.w.runUntil(
        [&] {
            if (ref) last = ref->position();
            return !ref;
        },
        15));
    EXPECT_LT(horizontalDistance(last, end.position()), WaypointFollower::kReachedDistance + 0.2f);
}

TEST(WaypointController, WithoutAnAgentOrARouteTheCarStandsAndIsNeverRemoved) {
    struct Case {
        const char* car;
        bool agent, route;
        int errors;
    };
    for (const Case k : {Case{"no agent", false, true, 1}, Case{"empty route", true, false, 0}}) {
        SCOPED_TRACE(k.car);
        Road r;
        rs::GameObject& end = r.w.marker("End", {20, 0, 0});
        std::vector<rs::GameObject*> route;
        if (k.route) route.push_back(&end);
        TrafficCar car = addTrafficCar(r.w, {0, 0, 0}, route, k.agent);
        const rs::Quat wheel = car.wheel->localRotation();
        r.w.run(10);
        EXPECT_FALSE(car.body->isBeingRemoved());
        EXPECT_LT(horizontalDistance(car.body->position(), {0, 0, 0}), 1e-3f);
        EXPECT_EQ(car.wheel->localRotation(), wheel);
        EXPECT_EQ(r.w.lines(WaypointFollower::kMissingAgentError), k.errors);
    }
}

TEST(WaypointController, TurnsEachWheelBySpeedTimesTwoDegreesAtEveryPhysicsStepHoweverSlow) {
    Road r;
    rs::GameObject& end = r.w.marker("End", {30, 0, 0});
    TrafficCar car = addTrafficCar(r.w, {0, 0, 0}, {&end});
    car.agent->acceleration = 1;  // a long crawl through the slowest speeds
    r.w.steps(1);
    int crawled = 0;
    for (int i = 0; i < 40; ++i) {
        const float speed = car.agent->velocity().length();  // what the next wheel step reads
        const rs::Quat before = car.wheel->localRotation();
        r.w.steps(1);
        const rs::Quat d = before.conjugate() * car.wheel->localRotation();
        const float turn = 2 * std::atan2(std::hypot(d.y, d.z, d.x), std::fabs(d.w)) * rs::kRadToDeg;
        EXPECT_NEAR(turn, speed * 2, 1e-3f) << i;
        EXPECT_NEAR(std::fabs(d.x), std::sin(turn * 0.5f * rs::kDegToRad), 1e-4f) << "about its right axis";
        crawled += speed > 0 && speed <= 0.1f;
    }
    EXPECT_GE(crawled, 1);
}

}  // namespace
}  // namespace game::test
