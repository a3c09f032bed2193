// The waypoint follower and the wheel spin, through the arriving fuel car on flat ground: the
// 0.5 threshold (strict) and the path-pending gate, a one-waypoint route, and the wheel turn of
// speed x 2 degrees per physics step.
#include "game/common/WaypointFollower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/forecourt/ForecourtFixture.h"

namespace game::test {
namespace {

// Flat ground 40 x 40 m; the car stands at the origin.
struct RouteScene {
    GameWorld w;
    RouteScene() {
        w.ground({0, 0, 0}, 40, 40);
        w.bake();
    }
};

TEST(WaypointFollower, AdvancesOnlyWhenLessThanHalfAMetreRemains) {
    struct Case {
        float remaining;
        bool advances;
    };
    for (const Case c : {Case{0.5f, false}, Case{0.49f, true}}) {
        SCOPED_TRACE(c.remaining);
        RouteScene s;
        rs::GameObject& first = s.w.marker("P0", {c.remaining, 0, 0});
        rs::GameObject& second = s.w.marker("P1", {0, 0, 10});
        // A stopped agent plans its path but stands still, so the remaining distance stays put.
        Car car = addCar(s.w, {0, 0, 0}, {&first, &second}, nullptr, {.stopped = true});
        s.w.steps(1);  // the first path is planned
        ASSERT_FALSE(car.agent->pathPending());
        ASSERT_EQ(car.agent->remainingDistance(), c.remaining);
        s.w.steps(4);
        const rs::GameObject& expected = c.advances ? second : first;
        EXPECT_LT(horizontalDistance(car.agent->destination(), expected.position()), 1e-3f);
    }
}

TEST(WaypointFollower, DoesNotAdvanceWhileThePathIsPendingEvenWithLittleLeft) {
    RouteScene s;
    rs::GameObject& first = s.w.marker("P0", {0.3f, 0, 0});
    rs::GameObject& second = s.w.marker("P1", {0, 0, 10});
    Car car = addCar(s.w, {0, 0, 0}, {&first, &second}, nullptr, {.arrivingEnabled = false, .stopped = true});
    // The agent already knows it is 0.3 m from the first waypoint.
    ASSERT_TRUE(car.agent->setDestination(first.position()));
    s.w.steps(1);
    ASSERT_NEAR(car.agent->remainingDistance(), 0.3f, 1e-4f);

    // The follower's first-frame step sets that destination again: the path is pending while
    // the old 0.3 m still stands, so the physics step of that frame must not advance.
    car.arriving->setEnabled(true);
    s.w.steps(1);
    EXPECT_LT(horizontalDistance(car.agent->destination(), first.position()), 1e-3f);
    s.w.steps(1);
    EXPECT_LT(horizontalDistance(car.agent->destination(), second.position()), 1e-3f);
}

TEST(WaypointFollower, ARouteOfOneWaypointRunsTheArrivalStepWhenItIsReached) {
    RouteScene s;
    Pump pump = addPump(s.w, {4, 0, 12});
    rs::GameObject& stop = s.w.marker("Stop", {0, 0, 8});
    Car car = addCar(s.w, {0, 0, 0}, {&stop}, pump.prompt);
    const bool arrived = s.w.runUntil(
        [&] {
            if (!car.arriving->hasArrived()) {
                // Nothing of the arrival happens on the way.
                EXPECT_FALSE(car.status->activeSelf());
                EXPECT_FALSE(pump.prompt->enabled());
            }
            return car.arriving->hasArrived();
        },
        10);
    ASSERT_TRUE(arrived);
    EXPECT_LT(horizontalDistance(car.body->position(), stop.position()), 0.5f);
    EXPECT_TRUE(car.status->activeSelf());
    EXPECT_TRUE(car.agent->isStopped());
    EXPECT_FALSE(car.engineSound->enabled());
    EXPECT_TRUE(pump.prompt->enabled());
    EXPECT_FALSE(car.arriving->enabled());
}

// The turn between two local rotations of a wheel, in degrees, with the axis it turned about.
float turnDegrees(rs::Quat before, rs::Quat after, rs::Vec3& axis) {
    const rs::Quat d = before.conjugate() * after;
    const rs::Vec3 v{d.x, d.y, d.z};
    axis = v.normalized();
    return 2 * std::atan2(v.length(), std::fabs(d.w)) * rs::kRadToDeg;
}

TEST(WheelSpin, EachWheelTurnsAboutItsRightAxisBySpeedTimesTwoDegreesPerPhysicsStep) {
    RouteScene s;
    rs::GameObject& far = s.w.marker("Far", {0, 0, 15});
    Car car = addCar(s.w, {0, 0, 0}, {&far}, nullptr);
    car.agent->acceleration = 2;  // a slow start, to pass through speeds below 0.1
    s.w.steps(1);
    int turned = 0, crawling = 0;
    for (int i = 0; i < 60; ++i) {
        // The wheel step reads the velocity the previous navigation step left.
        const float speed = car.agent->velocity().length();
        const rs::Quat before = car.wheel->localRotation();
        s.w.steps(1);
        rs::Vec3 axis;
        const float turn = turnDegrees(before, car.wheel->localRotation(), axis);
        SCOPED_TRACE(i);
        if (speed <= 0.1f) {
            EXPECT_EQ(turn, 0) << "speed " << speed;
            crawling += speed > 0;
            continue;
        }
        EXPECT_NEAR(turn, speed * 2, 1e-3f);
        EXPECT_NEAR(std::fabs(axis.x), 1, 1e-4f);
        ++turned;
    }
    EXPECT_GT(turned, 50);
    EXPECT_GE(crawling, 1);  // it did crawl below 0.1 at the start
    EXPECT_GT(car.agent->velocity().length(), 1.5f);  // and got going after
}

}  // namespace
}  // namespace game::test
