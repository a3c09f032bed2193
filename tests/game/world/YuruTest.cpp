// The pedestrian: walks its route (showing the walk), is removed in the physics step it reaches
// the last waypoint; without an agent or with an empty route it stands, silently, for good.
#include "game/world/Yuru.h"

#include <gtest/gtest.h>

#include "game/common/WaypointFollower.h"
#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

struct Pavement {
    PropsWorld w;
    Pavement() {
        w.ground({0, 0, 0}, 60, 20);
        w.bake();
    }
};

TEST(Yuru, WalksItsRouteAndIsRemovedAtTheLastWaypoint) {
    // With one point the first waypoint is also the last, so removal must work without any earlier
    // waypoint having been reached.
    for (const int points : {1, 3}) {
        SCOPED_TRACE(points);
        Pavement p;
        std::vector<rs::GameObject*> route;
        // Odd points sit 2 m to the side, so three points give (4, 0, 0), (8, 0, 2), (12, 0, 0)
        // and the route bends.
        for (int i = 0; i < points; ++i) route.push_back(&p.w.marker("P" + std::to_string(i), {4.0f * (i + 1), 0, i % 2 ? 2.0f : 0.0f}));
        Walker walker = addWalker(p.w, {0, 0, 0}, route);
        rs::ObjectRef ref(walker.body);
        p.w.steps(1);
        EXPECT_TRUE(walker.animator->getBool("IsWalking"));
        rs::Vec3 last{};
        ASSERT_TRUE(p.w.runUntil(
            [&] {
                // Records the position while the walker exists; once `ref` reads empty,
                // `walker.body` must not be touched, so `last` is what remains to compare with the
                // route's end.
                if (ref) last = ref->position();
                return !ref;
            },
            30));
        EXPECT_LT(horizontalDistance(last, route.back()->position()), 0.7f);
    }
}

TEST(Yuru, WithoutAnAgentOrWithAnEmptyRouteStandsWhereItWasPlacedAndLogsNothing) {
    for (const bool agent : {false, true}) {
        SCOPED_TRACE(agent ? "empty route" : "no agent");
        Pavement p;
        rs::GameObject& end = p.w.marker("End", {10, 0, 0});
        // Each pass takes away one thing only: without an agent the route still leads to `end`,
        // and with an agent the route is empty.
        Walker walker = addWalker(p.w, {0, 0, 0}, agent ? std::vector<rs::GameObject*>{} : std::vector<rs::GameObject*>{&end}, agent);
        // Checking after a long run also catches a walker that starts or is removed late.
        p.w.run(10);
        EXPECT_FALSE(walker.body->isBeingRemoved());
        EXPECT_LT(horizontalDistance(walker.body->position(), {0, 0, 0}), 1e-3f);
        EXPECT_FALSE(walker.animator->getBool("IsWalking"));
        EXPECT_EQ(p.w.lines(WaypointFollower::kMissingAgentError), 0);
        EXPECT_EQ(p.w.lines("Yuru"), 0);
    }
}

}  // namespace
}  // namespace game::test
