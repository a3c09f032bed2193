// Reparenting with and without keeping the world pose, and activity following the new parent.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::TestRecorder;

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class Hierarchy : public ::testing::Test {
protected:
    void SetUp() override {
        parent.setPosition({10, 0, 0});
        parent.setRotation(Quat::euler({0, 90, 0}));
        parent.setLocalScale({2, 2, 2});
        child.setPosition({1, 2, 3});
        child.setRotation(Quat::euler({0, 30, 0}));
    }
    Engine engine;
    World world{engine};
    GameObject& parent = world.create("Parent");
    GameObject& child = world.create("Child");
};

TEST_F(Hierarchy, KeepsTheWorldPoseWhenAskedTo) {
    const Vec3 forward = child.forward();
    child.setParent(&parent, true);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.children().size(), 1u);
    EXPECT_EQ(world.roots().size(), 1u);
    expectNear(child.position(), {1, 2, 3}, "position");
    expectNear(child.forward(), forward, "rotation");
    expectNear(child.lossyScale(), {1, 1, 1}, "scale");
    expectNear(child.localScale(), {0.5f, 0.5f, 0.5f}, "local scale");

    child.setParent(nullptr, true);
    expectNear(child.position(), {1, 2, 3}, "position back at the root");
    expectNear(child.forward(), forward, "rotation back at the root");
    expectNear(child.localScale(), {1, 1, 1}, "scale back at the root");
}

TEST_F(Hierarchy, KeepsTheLocalPoseOtherwise) {
    child.setParent(&parent, false);
    expectNear(child.localPosition(), {1, 2, 3}, "local position");
    expectNear(child.position(), parent.transformPoint({1, 2, 3}), "position through the parent");
    expectNear(child.position(), {10 + 2 * 3, 4, -2 * 1}, "position by hand");
    expectNear(child.forward(), Quat::euler({0, 120, 0}).rotate({0, 0, 1}), "rotation adds the parent's");
}

TEST_F(Hierarchy, RefusesToMakeACycle) {
    child.setParent(&parent);
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    child.setParent(&child);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(Hierarchy, ActivityFollowsTheNewParent) {
    TestRecorder& r = child.add<TestRecorder>();
    parent.setActive(false);
    child.setParent(&parent);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(r.isLive());
    EXPECT_EQ(r.disables, 1);
    child.setParent(nullptr);
    EXPECT_TRUE(r.isLive());
    EXPECT_EQ(r.enables, 2);
}

}  // namespace
}  // namespace rs
