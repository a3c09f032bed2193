// Moving the player's capsule: stopping at walls, sliding along them, passing through zones and
// its own colliders; and the solid-overlap test used to place the player.
#include "PhysicsFixture.h"

namespace rs::physics_test {
namespace {

class CapsuleMoveTest : public PhysicsTest {
protected:
    GameObject& player = world.create("player");
    CapsuleCollider& body = player.add<CapsuleCollider>();  // radius 0.5, height 2, at the origin

    void SetUp() override {
        box("wall", {3, 0, 0}, {1, 4, 20});  // its face is at x = 2.5
        step();
    }
};

TEST_F(CapsuleMoveTest, StopsAtAWallJustShortOfIt) {
    Vec3 moved = physics.moveCapsule(body, {5, 0, 0});
    EXPECT_GT(moved.x, 1.95f);
    EXPECT_LE(moved.x, 2.0f);  // the capsule's side ends at 0.5: it may reach 2.5, never enter
    EXPECT_NEAR(moved.y, 0, 1e-4f);
    EXPECT_NEAR(moved.z, 0, 1e-4f);
}

TEST_F(CapsuleMoveTest, SlidesAlongAWallItMovesIntoAtAnAngle) {
    Vec3 moved = physics.moveCapsule(body, {5, 0, 3});
    EXPECT_GT(moved.x, 1.95f);
    EXPECT_LE(moved.x, 2.0f);
    EXPECT_NEAR(moved.z, 3, 0.05f);
    // Touching the wall, it can still slide along it and back off.
    player.setPosition({2, 0, 0});
    EXPECT_NEAR(physics.moveCapsule(body, {1, 0, 2}).z, 2, 0.05f);
    EXPECT_NEAR(physics.moveCapsule(body, {-1, 0, 0}).x, -1, 1e-4f);
}

TEST_F(CapsuleMoveTest, PassesThroughZonesAndItsOwnHierarchy) {
    box("zone", {1, 0, 0}, {1, 4, 4}, true);
    box("held crate", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, false, &player);
    step();
    EXPECT_NEAR(physics.moveCapsule(body, {-3, 0, 0}).x, -3, 1e-4f);
    EXPECT_GT(physics.moveCapsule(body, {5, 0, 0}).x, 1.95f);
}

TEST_F(CapsuleMoveTest, OverlapsSolidSeesSolidCollidersOnly) {
    box("zone", {-3, 0, 0}, {2, 2, 2}, true);
    step();
    EXPECT_TRUE(physics.overlapsSolid({2.2f, 0, 0}, 0.5f, 2));   // side into the wall
    EXPECT_TRUE(physics.overlapsSolid({0, 0, 0}, 0.5f, 2)) << "its own body counts as solid";
    EXPECT_FALSE(physics.overlapsSolid({0, 5, 0}, 0.5f, 2));
    EXPECT_FALSE(physics.overlapsSolid({-3, 0, 0}, 0.5f, 2)) << "zones do not block";
    EXPECT_FALSE(physics.overlapsSolid({1.9f, 0, 0}, 0.5f, 2)) << "0.1 m short of the wall";
}

}  // namespace
}  // namespace rs::physics_test
