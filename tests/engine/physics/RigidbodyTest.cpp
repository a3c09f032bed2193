// Rigid bodies: free ones fall, land and take pushes; kinematic ones follow their transform;
// switching between the two; the pose is written back to the object.
#include <functional>

#include "PhysicsFixture.h"

namespace rs::physics_test {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    GameObject& ball = sphere("ball", {0, 10, 0}, 0.25f);
    Rigidbody& rb = ball.add<Rigidbody>();
};

TEST_F(RigidbodyTest, AFreeBodyFallsUnderGravity) {
    step(50);  // one second
    // Each step adds g dt to the speed, then moves by it: y drops g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(ball.position().y, 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball.position().x, 0, 1e-5f);
}

TEST_F(RigidbodyTest, AFreeBodyLandsOnASolidFloorAndNotOnAZone) {
    box("zone", {0, 5, 0}, {4, 1, 4}, true);
    box("floor", {0, -0.5f, 0}, {10, 1, 10});
    step(150);
    EXPECT_NEAR(ball.position().y, 0.25f, 0.03f);
    EXPECT_NEAR(rb.velocity().y, 0, 0.05f);
}

TEST_F(RigidbodyTest, PushesChangeTheVelocityByTheirMode) {
    struct Push {
        const char* name;
        ForceMode mode;
        Vec3 push;
        float velocityBeforeStep;  // x, right after the call
        float velocityAfterStep;   // x, after one step
    };
    // Mass 2 kg: an impulse of 4 N s gives 2 m/s; a force of 100 N over one 0.02 s step, 1 m/s.
    const std::vector<Push> pushes = {
        {"impulse", ForceMode::Impulse, {4, 0, 0}, 2, 2},
        {"velocity change", ForceMode::VelocityChange, {3, 0, 0}, 3, 3},
        {"force", ForceMode::Force, {100, 0, 0}, 0, 1},
    };
    for (const Push& p : pushes) {
        SCOPED_TRACE(p.name);
        PhysicsScene s;
        GameObject& body = s.sphere("ball", {0, 0, 0}, 0.25f);
        auto& r = body.add<Rigidbody>();
        r.mass = 2;
        r.useGravity = false;
        s.step();
        r.addForce(p.push, p.mode);
        EXPECT_FLOAT_EQ(r.velocity().x, p.velocityBeforeStep);
        s.step();
        EXPECT_NEAR(r.velocity().x, p.velocityAfterStep, 1e-5f);
        EXPECT_NEAR(body.position().x, p.velocityAfterStep * 0.02f, 1e-5f);
        s.step();  // a force lasts one step only
        EXPECT_NEAR(r.velocity().x, p.velocityAfterStep, 1e-5f);
    }
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndIgnoresPushes) {
    rb.setKinematic(true);
    step(10);
    EXPECT_EQ(ball.position(), (Vec3{0, 10, 0}));
    rb.addForce({0, 0, 50}, ForceMode::Impulse);
    ball.setPosition({2, 3, 0});
    step();
    EXPECT_EQ(ball.position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(rb.velocity(), (Vec3{}));
    auto hit = physics.raycast({2, 3, -5}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &ball);
}

TEST_F(RigidbodyTest, SwitchingToFreeStartsWhereTheObjectWasPutAndTakesAPush) {
    // A held ball: kinematic under a hold point, then thrown.
    GameObject& hand = world.create("hand");
    hand.setPosition({5, 2, 0});
    rb.setKinematic(true);
    ball.setParent(&hand, false);
    ball.setLocalPosition({});
    step(5);
    EXPECT_EQ(ball.position(), (Vec3{5, 2, 0}));
    rb.setKinematic(false);
    ball.setParent(nullptr, true);
    rb.useGravity = false;
    rb.addForce({0, 0, 50}, ForceMode::Force);  // 1 kg: 1 m/s after the step
    step();
    EXPECT_NEAR(rb.velocity().z, 1, 1e-5f);
    EXPECT_NEAR(ball.position().x, 5, 1e-5f);
    EXPECT_NEAR(ball.position().z, 0.02f, 1e-5f);
}

TEST_F(RigidbodyTest, GameCodeMovingAFreeBodyTeleportsIt) {
    step(5);
    ball.setPosition({0, 20, 0});
    step();
    EXPECT_GT(ball.position().y, 19.5f);
}

TEST_F(RigidbodyTest, AFreeBodyWithoutAColliderStillFalls) {
    GameObject& dust = world.create("dust");
    dust.setPosition({0, 1, 0});
    dust.add<Rigidbody>();
    box("floor", {0, -0.5f, 0}, {10, 1, 10});
    step(50);
    EXPECT_LT(dust.position().y, -3);
}

}  // namespace
}  // namespace rs::physics_test
