// The loop mover: straight at each waypoint at `speed` metres per second, on to the next within
// 1 m, round to the first after the last, turning towards the way it goes.
#include "game/world/WaypointMover.h"

#include <gtest/gtest.h>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

TEST(WaypointMover, GoesRoundItsLoopAtItsSpeedSwitchingWithinOneMetre) {
    PropsWorld w;
    rs::GameObject& a = w.marker("A", {0, 10, 20});
    rs::GameObject& b = w.marker("B", {20, 10, 20});
    rs::GameObject& c = w.marker("C", {20, 10, 0});
    rs::GameObject& bird = w.marker("Bird", {0, 10, 0});
    auto& mover = bird.add<WaypointMover>();
    mover.waypoints = {&a, &b, &c};

    w.run(1);
    EXPECT_NEAR(bird.position().z, 3, 1e-3f) << "3 m in one second";
    EXPECT_NEAR(bird.position().x, 0, 1e-4f);

    // On to B once within 1 m of A (at 19 m, after 19 / 3 s).
    int index = 0;
    float switchedAt = -1;
    std::vector<int> order;
    while (w.now() < 40) {
        w.steps(1);
        if (mover.waypointIndex() != index) {
            if (order.empty()) switchedAt = rs::distance(bird.position(), a.position());
            index = mover.waypointIndex();
            order.push_back(index);
        }
    }
    EXPECT_LE(switchedAt, 1 + 0.06f + 1e-3f);  // one frame's move past the 1 m line at most
    EXPECT_GT(switchedAt, 0.9f);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 4)), (std::vector<int>{1, 2, 0, 1}));
}

TEST(WaypointMover, TurnsTowardsTheWayItGoes) {
    PropsWorld w;
    rs::GameObject& a = w.marker("A", {30, 0, 0});
    rs::GameObject& bird = w.marker("Bird", {0, 0, 0});
    auto& mover = bird.add<WaypointMover>();
    mover.waypoints = {&a};
    w.run(2);
    EXPECT_GT(bird.forward().x, 0.99f);
}

TEST(WaypointMover, WithNoWaypointsStaysWhereItIs) {
    PropsWorld w;
    rs::GameObject& bird = w.marker("Bird", {1, 2, 3});
    bird.add<WaypointMover>();
    w.run(1);
    EXPECT_EQ(bird.position(), (rs::Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace game::test
