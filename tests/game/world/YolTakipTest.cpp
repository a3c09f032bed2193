// The one-way follower: heads for A while turning towards B, for B while turning towards C, for
// C without turning, and stands there; a frame that runs no physics step (a fast display) does
// not make it skip a point while a new path is being planned; without an agent it does nothing.
#include "game/world/YolTakip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

struct Walk {
    PropsWorld w;
    rs::GameObject& a = w.marker("A", {0, 0, 6});
    rs::GameObject& b = w.marker("B", {6, 0, 6});
    rs::GameObject& c = w.marker("C", {6, 0, 12});
    rs::GameObject& cat = w.marker("Cat", {0, 0, 0});
    rs::NavAgent* agent = nullptr;
    YolTakip* path = nullptr;

    explicit Walk(bool withAgent = true) {
        w.ground({0, 0, 0}, 40, 40);
        w.bake();
        cat.setActive(false);
        if (withAgent) {
            agent = &cat.add<rs::NavAgent>();
            agent->speed = 2;
            agent->angularSpeed = 0;  // only the follower turns it
        }
        path = &cat.add<YolTakip>();
        path->hedefNoktalari = {&a, &b, &c};
        cat.setActive(true);
    }
    // Degrees between the cat's forward axis and the direction to `p`.
    float offFrom(const rs::GameObject& p) const {
        rs::Vec3 to = p.position() - cat.position();
        return std::acos(std::clamp(dot(cat.forward(), to.normalized()), -1.0f, 1.0f)) * rs::kRadToDeg;
    }
};

TEST(YolTakip, HeadsForEachPointWhileTurningTowardsTheNextAndStandsAtTheLast) {
    Walk k;
    k.w.steps(1);
    EXPECT_LT(horizontalDistance(k.agent->destination(), k.a.position()), 1e-3f);
    k.w.run(1);
    EXPECT_LT(k.offFrom(k.b), 5) << "on the way to A it already faces B";

    ASSERT_TRUE(k.w.runUntil([&] { return horizontalDistance(k.agent->destination(), k.b.position()) < 1e-3f; }, 10));
    k.w.run(1);
    EXPECT_LT(k.offFrom(k.c), 5) << "on the way to B it faces C";

    ASSERT_TRUE(k.w.runUntil([&] { return horizontalDistance(k.agent->destination(), k.c.position()) < 1e-3f; }, 10));
    const rs::Quat heading = k.cat.rotation();
    k.w.run(6);
    EXPECT_EQ(k.cat.rotation(), heading) << "no turn on the way to the last point";
    EXPECT_LT(horizontalDistance(k.cat.position(), k.c.position()), 0.1f);
    EXPECT_EQ(k.path->pointIndex(), 3);
}

TEST(YolTakip, DoesNotSkipAPointInAFrameThatRunsNoPhysicsStep) {
    Walk k;
    // Frames of one physics step each until it heads for B...
    ASSERT_TRUE(k.w.runUntil([&] { return horizontalDistance(k.agent->destination(), k.b.position()) < 1e-3f; }, 10));
    ASSERT_TRUE(k.agent->pathPending());
    // ...then a short frame (a fast display) with no physics step: the path to B is still being
    // planned and the agent still reports the little that was left to A.
    k.w.world.frame(0.005f);
    EXPECT_LT(horizontalDistance(k.agent->destination(), k.b.position()), 1e-3f);
    EXPECT_EQ(k.path->pointIndex(), 2);
    // At a 60 Hz display the walk visits every point and ends at C.
    std::vector<rs::Vec3> destinations{k.agent->destination()};
    for (int i = 0; i < 60 * 20; ++i) {
        k.w.world.frame(1.0f / 60);
        const rs::Vec3 d = k.agent->destination();
        if (horizontalDistance(destinations.back(), d) > 1e-3f) destinations.push_back(d);
    }
    ASSERT_EQ(destinations.size(), 2u);
    EXPECT_LT(horizontalDistance(destinations[1], k.c.position()), 1e-3f);
    EXPECT_LT(horizontalDistance(k.cat.position(), k.c.position()), 0.1f);
}

TEST(YolTakip, WithoutANavigationAgentDoesNothing) {
    Walk k(false);
    k.w.run(3);
    EXPECT_EQ(k.cat.position(), rs::Vec3{});
    EXPECT_EQ(k.cat.rotation(), rs::Quat{});
    EXPECT_EQ(k.path->pointIndex(), 0);
}

}  // namespace
}  // namespace game::test
