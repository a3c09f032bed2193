// Ray queries: the closest collider entered, trigger zones included, switched-off colliders
// ignored, the length limit exact, and colliders placed by their (moving, scaled) objects.
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"

namespace rs::physics_test {
namespace {

constexpr Vec3 kForward{0, 0, 1};

TEST_F(PhysicsTest, RaycastReturnsTheClosestHitWithPointNormalAndDistance) {
    box("far", {0, 0, 10});
    GameObject& nearBox = box("near", {0, 0, 5});
    box("aside", {3, 0, 2});
    auto hit = physics.raycast({0, 0, 0}, kForward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &nearBox);
    EXPECT_EQ(hit->collider, nearBox.get<Collider>());
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_FLOAT_EQ(hit->point.z, 4.5f);
    EXPECT_FLOAT_EQ(hit->normal.z, -1);
    // Along any direction length: the distance is still in metres.
    auto scaled = physics.raycast({0, 0, 0}, kForward * 7, 100);
    ASSERT_TRUE(scaled);
    EXPECT_FLOAT_EQ(scaled->distance, 4.5f);
}

TEST_F(PhysicsTest, RaycastHitsTriggerZonesButNotCollidersThatContainItsOrigin) {
    GameObject& zone = box("zone", {0, 0, 3}, {1, 1, 1}, true);
    box("wall", {0, 0, 6});
    auto hit = physics.raycast({0, 0, 0}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &zone);
    // A camera standing inside a big zone still sees what lies beyond it.
    box("room", {0, 0, 0}, {4, 4, 4}, true);
    hit = physics.raycast({0, 0, 0}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &zone);
}

// A zone drawn around a target is marked so the look ray reaches the target through it; the
// mark hides a collider from rays only: a marked zone still reports, a marked solid still blocks.
TEST_F(PhysicsTest, RaycastPassesThroughCollidersMarkedToIgnoreRays) {
    GameObject& zone = box("zone", {0, 0, 3}, {4, 4, 4}, true);
    GameObject& target = box("target", {0, 0, 3}, {0.5f, 0.5f, 0.5f});
    GameObject& wall = box("wall", {0, 0, 8});
    auto firstHit = [&] {
        auto h = physics.raycast({0, 0, 0}, kForward, 20);
        return h ? h->object : nullptr;
    };
    EXPECT_EQ(firstHit(), &zone) << "unmarked, the zone hides the target inside it";
    zone.get<Collider>()->ignoreRaycast = true;
    EXPECT_EQ(firstHit(), &target);
    target.get<Collider>()->ignoreRaycast = true;
    EXPECT_EQ(firstHit(), &wall) << "a marked solid is not hit either";

    // The marked zone still reports what enters it, and the marked solid still stops a capsule.
    auto& log = zone.add<TriggerLog>();
    GameObject& walker = world.create("walker");
    walker.setPosition({0, 0, 3});
    walker.add<CapsuleCollider>().radius = 0.3f;
    step();
    bool walkerEntered = false;
    for (const auto& c : log.calls) walkerEntered |= c.phase == Phase::Enter && c.other == walker.get<Collider>();
    EXPECT_TRUE(walkerEntered);
    walker.setPosition({0, 0, 6.5f});
    step();
    const Vec3 moved = physics.moveCapsule(*walker.get<CapsuleCollider>(), {0, 0, 2});
    EXPECT_LT(moved.z, 1.0f) << "the capsule stops at the wall";
    wall.get<Collider>()->ignoreRaycast = true;
    EXPECT_LT(physics.moveCapsule(*walker.get<CapsuleCollider>(), {0, 0, 2}).z, 1.0f)
        << "even when the wall is marked";
}

TEST_F(PhysicsTest, RaycastMissesSwitchedOffCollidersAndFindsThemAgainWhenBackOn) {
    GameObject& nearBox = box("near", {0, 0, 3});
    GameObject& farBox = box("far", {0, 0, 6});
    auto firstHit = [&] {
        auto h = physics.raycast({0, 0, 0}, kForward, 10);
        return h ? h->object : nullptr;
    };
    nearBox.get<Collider>()->setEnabled(false);
    EXPECT_EQ(physics.colliderCount(), 1u) << "a switched-off collider leaves the world";
    EXPECT_EQ(firstHit(), &farBox);
    nearBox.get<Collider>()->setEnabled(true);
    EXPECT_EQ(firstHit(), &nearBox);
    nearBox.setActive(false);
    EXPECT_EQ(firstHit(), &farBox);
    farBox.setActive(false);
    EXPECT_EQ(firstHit(), nullptr);
}

TEST(Raycast, CountsAHitAtExactlyItsLengthAndNotAHairBeyond) {
    // Each shape's near surface is 4.5 m from the origin along +z; axis-aligned ones exactly so.
    struct Shape {
        const char* name;
        bool exact;
        std::function<void(PhysicsScene&)> make;
    };
    const std::vector<Shape> shapes = {
        {"box", true, [](PhysicsScene& s) { s.box("target", {0, 0, 5}); }},
        {"sphere", true, [](PhysicsScene& s) { s.sphere("target", {0, 0, 5}); }},
        {"capsule side", true,
         [](PhysicsScene& s) {
             GameObject& o = s.world.create("target");
             o.setLocalPosition({0, 0, 5});
             o.add<CapsuleCollider>();
         }},
        {"capsule cap", false,
         [](PhysicsScene& s) {
             GameObject& o = s.world.create("target");
             o.setLocalPosition({0, 0, 5.5f});  // lying along z, its tip 1 m from its centre
             o.setLocalRotation(Quat::angleAxis(90, {1, 0, 0}));
             o.add<CapsuleCollider>();
         }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        PhysicsScene s;
        shape.make(s);
        s.step();
        auto full = s.physics.raycast({0, 0, 0}, kForward, 100);
        ASSERT_TRUE(full);
        EXPECT_NEAR(full->distance, 4.5f, 1e-5f);
        if (shape.exact) {
            EXPECT_TRUE(s.physics.raycast({0, 0, 0}, kForward, 4.5f));
        }
        EXPECT_TRUE(s.physics.raycast({0, 0, 0}, kForward, full->distance));
        EXPECT_FALSE(s.physics.raycast({0, 0, 0}, kForward, std::nextafter(full->distance, 0.0f)));
    }
}

TEST_F(PhysicsTest, AColliderFollowsItsMovingScaledParent) {
    GameObject& cart = world.create("cart");
    GameObject& crate = box("crate", {0, 0, 5}, {1, 1, 1}, false, &cart);
    step();
    cart.setPosition({3, 0, 0});
    cart.setLocalScale({2, 2, 2});  // the crate now sits at z = 10, 2 m wide
    EXPECT_TRUE(physics.raycast({0, 0, 0}, kForward, 100)) << "placed again only at the next step";
    step();
    EXPECT_FALSE(physics.raycast({0, 0, 0}, kForward, 100));
    auto hit = physics.raycast({3, 0, 0}, kForward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &crate);
    EXPECT_FLOAT_EQ(hit->distance, 9);
    // Its size shows sideways too: 0.9 m off the axis is still on the 2 m crate.
    EXPECT_TRUE(physics.raycast({3.9f, 0, 0}, kForward, 100));
    EXPECT_FALSE(physics.raycast({4.1f, 0, 0}, kForward, 100));
}

TEST_F(PhysicsTest, RaycastSeesRotatedBoxesAndOffsetCentres) {
    GameObject& o = world.create("turned");
    o.setActive(false);
    o.setLocalPosition({0, 0, 5});
    o.setLocalRotation(Quat::angleAxis(45, {0, 1, 0}));
    auto& c = o.add<BoxCollider>();
    c.center = {0, 2, 0};  // the box floats 2 m above its object
    o.setActive(true);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, kForward, 100));
    auto hit = physics.raycast({0, 2, 0}, kForward, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(0.5f), 1e-4f);  // a corner points at the ray
}

TEST_F(PhysicsTest, RaycastWithNoDirectionOrANegativeLengthHitsNothing) {
    box("wall", {0, 0, 2});
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, 10));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, kForward, -1));
    EXPECT_TRUE(physics.raycast({0, 0, 0}, kForward, std::numeric_limits<float>::infinity()));
}

}  // namespace
}  // namespace rs::physics_test
