// Reparenting with and without keeping the world pose, and activity following the new parent.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::TestRecorder;

// Compares each axis within a small tolerance, because turning by 90 or 120 degrees leaves
// rounding residue where exact arithmetic would give zero.
void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class Hierarchy : public ::testing::Test {
protected:
    void SetUp() override {
        // The parent has an offset, a turn and a scale at once, so a conversion that drops any one
        // of them gives a wrong child pose. Both objects start as roots.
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
    // Taken while the child is still a root, because it is the expected value after both moves.
    const Vec3 forward = child.forward();
    child.setParent(&parent, true);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.children().size(), 1u);
    // The child leaves the root list when it gains a parent, so just the parent is left there.
    EXPECT_EQ(world.roots().size(), 1u);
    expectNear(child.position(), {1, 2, 3}, "position");
    expectNear(child.forward(), forward, "rotation");
    expectNear(child.lossyScale(), {1, 1, 1}, "scale");
    // The parent's scale of 2 has to be cancelled for the world scale to stay 1, hence 1 / 2 = 0.5
    // on each axis.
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
    // The local (1, 2, 3) doubles to (2, 4, 6). The 90 degree turn about Y sends z to x and x to
    // -z, giving (6, 4, -2), and the parent's offset makes it (16, 4, -2).
    expectNear(child.position(), {10 + 2 * 3, 4, -2 * 1}, "position by hand");
    // Both turns are about Y, so their angles add up: 90 + 30 = 120.
    expectNear(child.forward(), Quat::euler({0, 120, 0}).rotate({0, 0, 1}), "rotation adds the parent's");
}

TEST_F(Hierarchy, RefusesToMakeACycle) {
    child.setParent(&parent);
    // The parent is already above the child, so this call would close a loop. It has to leave the
    // parent a root.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    // An object cannot be its own parent either, and the refused call must keep the link it
    // already had rather than clear it.
    child.setParent(&child);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(Hierarchy, ActivityFollowsTheNewParent) {
    TestRecorder& r = child.add<TestRecorder>();
    // The child is still a root here, so switching the parent off does not touch it. The disable
    // hook comes from the reparenting on the next line.
    parent.setActive(false);
    child.setParent(&parent);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(r.isLive());
    EXPECT_EQ(r.disables, 1);
    child.setParent(nullptr);
    EXPECT_TRUE(r.isLive());
    // The first enable came when the recorder was added to an active object, the second from
    // leaving the inactive parent.
    EXPECT_EQ(r.enables, 2);
}

// The world pose is kept between reads; every change on the object's line must show at once.
TEST_F(Hierarchy, TheWorldPoseFollowsEveryChangeAboveItAfterItWasRead) {
    struct Case {
        const char* change;
        std::function<void(GameObject& grand, GameObject& parent, GameObject& other)> apply;
        Vec3 position;  // of the child at local (1, 0, 0) under parent under grand, by hand
    };
    // The child starts at 3 + 1 = 4 on x. Turning the grandparent 90 degrees about Y takes (4, 0,
    // 0) to (0, 0, -4), and doubling its scale gives 8. Moving under the other object swaps the
    // grandparent's origin for (0, 0, -2), with the local offsets kept.
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {4, 0, 0}},
        {"the parent moves", [](GameObject&, GameObject& p, GameObject&) { p.setLocalPosition({0, 5, 0}); }, {1, 5, 0}},
        {"the grandparent moves", [](GameObject& g, GameObject&, GameObject&) { g.setPosition({0, 0, 7}); }, {4, 0, 7}},
        {"the grandparent turns", [](GameObject& g, GameObject&, GameObject&) { g.rotateLocal({0, 1, 0}, 90); }, {0, 0, -4}},
        {"the grandparent grows", [](GameObject& g, GameObject&, GameObject&) { g.setLocalScale({2, 2, 2}); }, {8, 0, 0}},
        {"the parent changes parent", [](GameObject&, GameObject& p, GameObject& o) { p.setParent(&o, false); }, {4, 0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new world for each case keeps one change from adding to the next.
        World w{engine};
        GameObject& grand = w.create("Grand");
        GameObject& other = w.create("Other");
        other.setLocalPosition({0, 0, -2});
        GameObject& mid = w.create("Parent", &grand);
        mid.setLocalPosition({3, 0, 0});
        GameObject& leaf = w.create("Child", &mid);
        leaf.setLocalPosition({1, 0, 0});
        expectNear(leaf.position(), {4, 0, 0}, "before");  // read once, so it is kept
        (void)leaf.rotation();
        // The change is made above the leaf and not on it, so a pose stored in the leaf has to be
        // found stale through its ancestors.
        c.apply(grand, mid, other);
        expectNear(leaf.position(), c.position, "after");
        // Sending the local origin through the matrix must give the same point as position(),
        // which checks that the two reads agree after the change.
        expectNear(leaf.transformPoint({0, 0, 0}), c.position, "matrix after");
        // The leaf has no turn of its own, so it must face the way its parent does.
        expectNear(leaf.forward(), mid.forward(), "rotation after");
    }
}

}  // namespace
}  // namespace rs
