// The station's own road: with the player standing on the eastbound lane, the traffic cars stop
// one behind the other (none inside another, none past him), and once he steps off they drive on
// to the end of the lane and are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/world/WaypointController.h"
#include "tests/support/Station.h"

namespace {

struct Car {
    rs::ObjectRef ref;
    float x, halfLength;
};

// The eastbound traffic cars still short of `beforeX`, front car first.
std::vector<Car> eastboundQueue(rs::World& world, float beforeX) {
    std::vector<Car> cars;
    for (game::WaypointController* c : world.findAll<game::WaypointController>()) {
        if (c->waypoints.empty() || !c->waypoints.back() || c->waypoints.back()->position().x < 0) continue;
        rs::GameObject& o = c->object();
        const auto* body = o.get<rs::BoxCollider>();
        if (!body || o.position().x >= beforeX) continue;
        cars.push_back({o.ref(), o.position().x, body->size.z * 0.5f});
    }
    std::sort(cars.begin(), cars.end(), [](const Car& a, const Car& b) { return a.x > b.x; });
    return cars;
}

TEST(StationTraffic, CarsQueueBehindAPlayerOnTheLaneWithoutDrivingIntoEachOtherAndDriveOnWhenHeLeaves) {
    support::Station s;
    const rs::Vec3 onTheLane{30, 0, -22};
    s.stand(onTheLane, {0, 1.6f, -22});
    s.run(70);

    // Each lane gets a car every 5 to 10 s and the first is 16 s from here: at least five wait.
    std::vector<Car> queue = eastboundQueue(s.world(), 1000);
    ASSERT_GE(queue.size(), 5u);
    EXPECT_LT(queue.front().x + queue.front().halfLength, onTheLane.x) << "the front car drove into the player";
    EXPECT_GT(queue.front().x + queue.front().halfLength, onTheLane.x - 3) << "the front car stopped short";
    for (std::size_t i = 1; i < queue.size(); ++i) {
        const float gap = queue[i - 1].x - queue[i - 1].halfLength - (queue[i].x + queue[i].halfLength);
        EXPECT_GT(gap, 0.0f) << "car " << i << " stands inside the car ahead of it";
        if (i + 1 < queue.size()) {  // the last one may still be rolling up
            EXPECT_LT(gap, 2.0f) << "car " << i << " stopped short of the car ahead of it";
        }
    }

    // He steps off the road: the queue moves on and every car of it is gone at the lane's end.
    s.stand({0, 0, -9}, {0, 1.6f, 0});
    s.run(60);
    for (std::size_t i = 0; i < queue.size(); ++i) EXPECT_FALSE(queue[i].ref) << "car " << i << " of the queue is still on the road";
}

}  // namespace
