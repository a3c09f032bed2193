// Agents on small fixture meshes: arriving and staying put, pending paths, remaining distance
// along corridors, unreachable destinations, stopping, facing, teleports and switching off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "NavFixture.h"

namespace rs::test {
namespace {

float yawOf(const GameObject& o) {
    Vec3 f = o.forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
}

class NavArrival : public ::testing::TestWithParam<bool> {};

TEST_P(NavArrival, AnArrivedAgentStaysExactlyPutWhileOthersParkBesideAndWalkThroughIt) {
    NavSettings settings;
    settings.avoidance = GetParam();
    NavFixture f(settings);
    f.ground({0, 0, 0}, 20, 20);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-5, 0, 0}, "a");
    NavAgent& parked = f.agent({6, 0, 0.8f}, "parked");
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    ASSERT_TRUE(f.runUntil([&] { return !a.pathPending() && a.remainingDistance() == 0; }, 10));

    const Vec3 there = a.object().position();
    EXPECT_LT(horizontalDistance(there, {6, 0, 0}), 1e-4);
    EXPECT_NEAR(there.y, 0, 0.01);
    EXPECT_EQ(a.velocity(), Vec3{});
    EXPECT_EQ(a.currentSpeed(), 0);
    EXPECT_TRUE(a.hasPath());
    EXPECT_EQ(a.pathStatus(), NavAgent::PathStatus::Complete);

    // A third agent walks straight through the arrived one's place.
    NavAgent& passer = f.agent({6, 0, -6}, "passer");
    ASSERT_TRUE(passer.setDestination({6, 0, 6}));
    f.run(5);
    EXPECT_EQ(a.object().position(), there);
    EXPECT_EQ(parked.object().position().x, 6);
    EXPECT_EQ(a.remainingDistance(), 0);
    EXPECT_EQ(a.velocity(), Vec3{});
    EXPECT_LT(horizontalDistance(passer.object().position(), {6, 0, 6}), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAvoidance, NavArrival, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Avoiding" : "PassingThrough"; });

TEST(NavAgent, PathIsPendingFromSetDestinationUntilTheNextStep) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({0, 0, 0});
    EXPECT_FALSE(a.pathPending());
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), std::numeric_limits<float>::infinity());

    ASSERT_TRUE(a.setDestination({0, 0, 8}));
    EXPECT_TRUE(a.pathPending());
    EXPECT_EQ(a.remainingDistance(), std::numeric_limits<float>::infinity());  // nothing known yet
    f.steps(1);
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance(), 8, 0.05);

    // A new destination is pending again; the old distance stands until it is planned.
    const float before = a.remainingDistance();
    ASSERT_TRUE(a.setDestination({0, 0, -8}));
    EXPECT_TRUE(a.pathPending());
    EXPECT_EQ(a.remainingDistance(), before);
    f.steps(1);
    EXPECT_FALSE(a.pathPending());
    EXPECT_GT(a.remainingDistance(), 7.5f);

    // A target far from the mesh is refused and changes nothing.
    EXPECT_FALSE(a.setDestination({0, 0, 30}));
    EXPECT_FALSE(a.pathPending());
    EXPECT_NEAR(a.destination().z, -8, 1e-3);
}

TEST(NavAgent, RemainingDistanceRunsAlongTheWholeWindingCorridor) {
    // Three walls leave a zigzag: the way from one end to the other has more corners than the
    // crowd looks ahead.
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    f.obstacle({-2.5f, 1, -5}, {15, 2, 1});  // open at x > 5
    f.obstacle({2.5f, 1, 0}, {15, 2, 1});    // open at x < -5
    f.obstacle({-2.5f, 1, 5}, {15, 2, 1});   // open at x > 5
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-8, 0, -8});
    const Vec3 goal{-8, 0, 8};
    const std::vector<Vec3> path = f.nav.findPath({-8, 0, -8}, goal);
    ASSERT_GE(path.size(), 6u);
    const float expected = pathLength(path);
    EXPECT_GT(expected, 3 * distance({-8, 0, -8}, goal));

    ASSERT_TRUE(a.setDestination(goal));
    f.steps(1);
    ASSERT_FALSE(a.pathPending());
    EXPECT_NEAR(a.remainingDistance(), expected, 0.2f);

    // Part way along it still equals the path from where the agent now is.
    f.run(4);
    const Vec3 now = a.object().position();
    const float fromHere = pathLength(f.nav.findPath(now, goal));
    EXPECT_NEAR(a.remainingDistance(), fromHere, 0.3f);
    EXPECT_LT(a.remainingDistance(), expected - 8);

    EXPECT_TRUE(f.runUntil([&] { return a.remainingDistance() == 0; }, 30));
    EXPECT_LT(horizontalDistance(a.object().position(), goal), 1e-3);
}

// The quick test followers use must answer as the measured distance does, all along a winding
// way where the straight line to the goal is much shorter than the path.
TEST(NavAgent, RemainingDistanceBelowAgreesWithTheMeasuredDistanceAtEveryStep) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    f.obstacle({-2.5f, 1, -5}, {15, 2, 1});
    f.obstacle({2.5f, 1, 0}, {15, 2, 1});
    f.obstacle({-2.5f, 1, 5}, {15, 2, 1});
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-8, 0, -8});
    ASSERT_TRUE(a.setDestination({-8, 0, 8}));
    int agreed = 0;
    for (int step = 0; step < 60 * 40 && a.remainingDistance() > 0; ++step) {
        f.steps(1);
        const float distances[] = {0.5f, 3.0f, 10.0f, 17.0f, 30.0f};
        const float d = distances[step % 5];
        const bool quick = a.remainingDistanceBelow(d);  // asked first, before anything measures
        EXPECT_EQ(quick, a.remainingDistance() < d) << "step " << step << ", below " << d;
        agreed += quick;
    }
    EXPECT_EQ(a.remainingDistance(), 0) << "it arrived";
    EXPECT_GT(agreed, 20) << "the distances below were met along the way";
}

TEST(NavAgent, AnUnreachableDestinationEndsPendingAndTheAgentStaysPut) {
    NavFixture f;
    f.ground({0, 0, 0}, 10, 10);
    f.ground({20, 0, 0}, 10, 10, "island");
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({2, 0, 0});
    const Vec3 start = a.object().position();

    ASSERT_TRUE(a.setDestination({20, 0, 0}));  // on the mesh, just not this part of it
    EXPECT_TRUE(a.pathPending());
    f.steps(1);
    EXPECT_FALSE(a.pathPending());
    EXPECT_NE(a.pathStatus(), NavAgent::PathStatus::Complete);
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), std::numeric_limits<float>::infinity());
    f.run(3);
    EXPECT_EQ(a.object().position(), start);
    EXPECT_EQ(a.velocity(), Vec3{});

    // A reachable destination afterwards works as usual.
    ASSERT_TRUE(a.setDestination({-3, 0, 3}));
    f.steps(1);
    EXPECT_EQ(a.pathStatus(), NavAgent::PathStatus::Complete);
    EXPECT_TRUE(f.runUntil([&] { return a.remainingDistance() == 0; }, 10));
}

TEST(NavAgent, AStoppedAgentStandsStillKeepsItsDestinationAndDrivesOnWhenResumed) {
    NavFixture f;
    f.ground({0, 0, 0}, 30, 10);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-12, 0, 0});
    ASSERT_TRUE(a.setDestination({12, 0, 0}));
    f.run(1);
    ASSERT_GT(a.currentSpeed(), 1);

    a.setStopped(true);
    EXPECT_TRUE(a.isStopped());
    EXPECT_EQ(a.velocity(), Vec3{});
    const Vec3 held = a.object().position();
    const float left = a.remainingDistance();
    f.run(2);
    EXPECT_EQ(a.object().position(), held);
    EXPECT_EQ(a.velocity(), Vec3{});
    EXPECT_EQ(a.remainingDistance(), left);
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.destination().x, 12, 1e-3);

    // A new destination while stopped is planned without moving.
    ASSERT_TRUE(a.setDestination({10, 0, 2}));
    f.steps(1);
    EXPECT_FALSE(a.pathPending());
    EXPECT_NEAR(a.remainingDistance(), distance(held, {10, 0, 2}), 0.05f);
    EXPECT_EQ(a.object().position(), held);

    a.setStopped(false);
    f.steps(5);
    EXPECT_GT(a.object().position().x, held.x);
    EXPECT_TRUE(f.runUntil([&] { return a.remainingDistance() == 0; }, 10));
    EXPECT_LT(horizontalDistance(a.object().position(), {10, 0, 2}), 1e-3);
}

TEST(NavAgent, AMovingAgentCarriesItsObjectAndTurnsToFaceItsWay) {
    NavFixture f;
    f.ground({0, 0, 0}, 30, 10);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-10, 3, 0});  // dropped onto the ground when it joins
    a.baseOffset = 0.5f;
    a.angularSpeed = 90;
    ASSERT_TRUE(a.warp({-10, 0, 0}));
    GameObject& o = a.object();
    EXPECT_NEAR(o.position().y, 0.5f, 0.01);
    EXPECT_NEAR(yawOf(o), 0, 1e-3);  // facing +z, the way it was made

    ASSERT_TRUE(a.setDestination({10, 0, 0}));
    f.run(0.5f);
    EXPECT_GT(o.position().x, -10);
    EXPECT_NEAR(o.position().y, 0.5f, 0.01);
    EXPECT_NEAR(o.position().z, 0, 0.01);
    const float yaw = yawOf(o);
    EXPECT_GT(yaw, 30);  // turning towards +x ...
    EXPECT_LE(yaw, 90 * 0.5f + 0.5f);  // ... no faster than its angular speed

    f.run(1.5f);
    EXPECT_NEAR(yawOf(o), 90, 0.5);
    EXPECT_NEAR(o.up().y, 1, 1e-4);  // only ever turned about y
    EXPECT_GT(a.velocity().x, 3);
    EXPECT_NEAR(a.currentSpeed(), a.velocity().length(), 1e-6);

    a.speed = 1;  // picked up while it drives
    f.run(1);
    EXPECT_NEAR(a.currentSpeed(), 1, 0.01);
}

TEST(NavAgent, AgentsHeadOnInANarrowLanePassThroughEachOther) {
    NavFixture f;
    f.ground({0, 0, 0}, 24, 1.6f);  // walkable width 0.8 m
    ASSERT_TRUE(f.nav.bake());
    NavAgent& east = f.agent({-10, 0, 0}, "east");
    NavAgent& west = f.agent({10, 0, 0}, "west");
    ASSERT_TRUE(east.setDestination({10, 0, 0}));
    ASSERT_TRUE(west.setDestination({-10, 0, 0}));
    EXPECT_TRUE(f.runUntil([&] { return east.remainingDistance() == 0 && west.remainingDistance() == 0; }, 15));
}

TEST(NavAgent, SwitchingOffDropsThePathAndSwitchingOnPlacesItWhereItsObjectIs) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({0, 0, 0});
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    f.run(0.5f);
    GameObject& o = a.object();
    o.setActive(false);
    EXPECT_FALSE(a.isOnMesh());
    EXPECT_FALSE(a.hasPath());
    EXPECT_FALSE(a.pathPending());
    EXPECT_EQ(a.velocity(), Vec3{});
    EXPECT_FALSE(a.setDestination({1, 0, 1}));

    o.setPosition({-4, 2, 3});
    o.setActive(true);
    EXPECT_TRUE(a.isOnMesh());
    EXPECT_NEAR(o.position().y, 0, 0.01);
    EXPECT_NEAR(o.position().x, -4, 1e-3);
    f.run(1);
    EXPECT_LT(horizontalDistance(o.position(), {-4, 0, 3}), 1e-4);  // no old path to follow

    // Removing it mid-walk leaves the others walking.
    NavAgent& b = f.agent({0, 0, -5}, "b");
    ASSERT_TRUE(a.setDestination({8, 0, 8}));
    ASSERT_TRUE(b.setDestination({8, 0, -5}));
    f.run(0.5f);
    o.remove();
    EXPECT_TRUE(f.runUntil([&] { return b.remainingDistance() == 0; }, 10));
}

TEST(NavAgent, WarpsOntoTheMeshAndGoesOnToAnUnreachedDestination) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-8, 0, 0});
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    f.run(0.5f);

    ASSERT_TRUE(a.warp({0, 1.5f, 6}));
    EXPECT_LT(horizontalDistance(a.object().position(), {0, 0, 6}), 1e-4);
    EXPECT_NEAR(a.object().position().y, 0, 0.01);
    EXPECT_FALSE(a.warp({50, 0, 0}));
    EXPECT_LT(horizontalDistance(a.object().position(), {0, 0, 6}), 1e-4);

    f.steps(1);
    EXPECT_NEAR(a.remainingDistance(), distance({0, 0, 6}, {8, 0, 0}), 0.1f);
    EXPECT_TRUE(f.runUntil([&] { return a.remainingDistance() == 0; }, 10));

    // Moving the object from outside counts as a warp; a reached destination is over then.
    a.object().setPosition({-5, 0, -5});
    f.run(1);
    EXPECT_LT(horizontalDistance(a.object().position(), {-5, 0, -5}), 1e-4);
    EXPECT_FALSE(a.hasPath());
}

TEST(NavAgent, ADestinationSetDuringTheSceneLoadIsPlannedOnceTheMeshIsBaked) {
    NavFixture f;
    f.world.beginLoading();
    f.ground({0, 0, 0}, 20, 20);
    NavAgent& a = f.agent({-6, 0, 0});
    f.world.finishLoading();  // agent live first, then the bake
    EXPECT_TRUE(f.nav.hasMesh());
    EXPECT_TRUE(a.isOnMesh());

    NavFixture g;  // and before any bake at all
    g.ground({0, 0, 0}, 20, 20);
    NavAgent& early = g.agent({-6, 0, 0});
    ASSERT_TRUE(early.setDestination({6, 0, 2}));
    EXPECT_TRUE(early.pathPending());
    g.nav.bake();
    g.steps(1);
    EXPECT_FALSE(early.pathPending());
    EXPECT_TRUE(g.runUntil([&] { return early.remainingDistance() == 0; }, 10));
    EXPECT_LT(horizontalDistance(early.object().position(), {6, 0, 2}), 1e-3);
}

TEST(NavAgent, StopsShortByItsStoppingDistance) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({-6, 0, 0});
    a.stoppingDistance = 1.5f;
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    f.steps(1);
    ASSERT_TRUE(f.runUntil([&] { return a.currentSpeed() == 0; }, 10));
    EXPECT_LE(a.remainingDistance(), 1.5f);
    EXPECT_GT(a.remainingDistance(), 1.0f);
    const Vec3 there = a.object().position();
    f.run(2);
    EXPECT_EQ(a.object().position(), there);
}

TEST(NavAgent, RunsTheSameWayEveryTime) {
    auto play = [] {
        NavSettings s;
        s.avoidance = true;
        NavFixture f(s);
        f.ground({0, 0, 0}, 20, 20);
        f.obstacle({0, 1, 0}, {4, 2, 4});
        f.nav.bake();
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 6; ++i) {
            agents.push_back(&f.agent({-8, 0, -6.0f + 2.4f * i}));
            agents.back()->setDestination({8, 0, 6.0f - 2.4f * i});
        }
        f.run(3);
        std::vector<float> state;
        for (NavAgent* a : agents) {
            Vec3 p = a->object().position();
            state.insert(state.end(), {p.x, p.y, p.z, a->velocity().x, a->velocity().z});
        }
        return state;
    };
    EXPECT_EQ(play(), play());
}

TEST(NavAgent, AnAgentWithNoMeshNearbyWarnsAndStaysWhereItIs) {
    log::clearHistory();
    NavFixture f;
    f.ground({0, 0, 0}, 10, 10);
    ASSERT_TRUE(f.nav.bake());
    NavAgent& a = f.agent({40, 0, 0}, "lost");
    EXPECT_FALSE(a.isOnMesh());
    EXPECT_TRUE(log::historyContains("NavAgent on lost"));
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    f.run(1);
    EXPECT_EQ(a.object().position(), (Vec3{40, 0, 0}));
    // Put where there is ground, it joins.
    a.object().setPosition({1, 0, 1});
    f.steps(1);
    EXPECT_TRUE(a.isOnMesh());
    EXPECT_TRUE(a.setDestination({3, 0, 3}));
}

}  // namespace
}  // namespace rs::test
