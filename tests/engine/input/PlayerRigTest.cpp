// The first-person rig: keys and the on-screen stick walk the body relative to its facing at
// moveSpeed, on the ground, stopping at walls; the right mouse button looks around.
#include "engine/input/PlayerRig.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

namespace rs {
namespace {

// Walks and turns a player body through the whole chain, from injected input to its resulting
// position and rotation, using fixed 0.02 s frames. The fixture builds physics first, then the UI
// systems that bring the Input with them, and finally a capsule body with the rig and a main
// camera as its child. Tests hold a key, stick or button, let time pass and compare the distance
// moved with a speed of 4 per second.
class PlayerRigTest : public ::testing::Test {
protected:
    Engine engine;
    World world{engine};
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>(world));
    // The Input is fetched from the world after addUiSystems has run, not added here as a second
    // one.
    Input& input = [this]() -> Input& {
        addUiSystems(world);
        return *world.system<Input>();
    }();
    GameObject& body = world.create("Player");
    PlayerRig* rig = nullptr;
    GameObject* eye = nullptr;

    void SetUp() override {
        body.setTag("Player");
        body.setPosition({0, 1, 0});
        body.add<CapsuleCollider>();
        rig = &body.add<PlayerRig>();
        eye = &world.create("Eye", &body);
        eye->setLocalPosition({0, 0.7f, 0});
        eye->add<Camera>().isMain = true;
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just below an integer does
        // not lose one: 0.5 s gives 25 frames.
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) world.frame(0.02f);
    }
};

TEST_F(PlayerRigTest, KeysWalkTheBodyRelativeToItsFacingAtMoveSpeed) {
    struct Case {
        Key key;
        Vec3 expected;  // after one second, facing +x
    };
    const Case cases[] = {{Key::W, {4, 0, 0}}, {Key::Up, {4, 0, 0}}, {Key::S, {-4, 0, 0}}, {Key::D, {0, 0, -4}}, {Key::Left, {0, 0, 4}}};
    for (const Case& c : cases) {
        body.setPositionAndRotation({0, 1, 0}, Quat::euler({0, 90, 0}));  // forward is +x, right is -z
        input.injectKey(c.key, true);
        seconds(1);
        // The key is released and a frame run before the next case, so its movement is not mixed
        // with this one's. Even an extra step of 4 * 0.02 = 0.08 would fit the 0.1 tolerance.
        input.injectKey(c.key, false);
        world.frame(0.02f);
        const Vec3 moved = body.position() - Vec3{0, 1, 0};
        EXPECT_NEAR(moved.x, c.expected.x, 0.1f) << static_cast<int>(c.key);
        EXPECT_NEAR(moved.y, 0, 1e-4f) << "stays on the ground";
        EXPECT_NEAR(moved.z, c.expected.z, 0.1f) << static_cast<int>(c.key);
    }
}

TEST_F(PlayerRigTest, TwoKeysTogetherAreNoFasterThanOne) {
    input.injectKey(Key::W, true);
    input.injectKey(Key::D, true);
    seconds(1);
    // Simply adding both directions would give 4 * sqrt(2), about 5.66, instead of 4.
    EXPECT_NEAR((body.position() - Vec3{0, 1, 0}).length(), 4, 0.1f);
}

TEST_F(PlayerRigTest, AFingerThatBeginsOnTheStickWalksTheBody) {
    GameObject& canvas = world.create("HUD");
    canvas.add<Canvas>();
    GameObject& stickObject = world.create("Stick", &canvas);
    Joystick& stick = stickObject.add<Joystick>();
    stick.anchorX = 0;
    stick.anchorY = 1;
    stick.pivotX = 0;
    stick.pivotY = 1;
    stick.offsetX = 40;
    stick.offsetY = -40;
    stick.width = stick.height = 200;  // centre (140, 580), radius 100
    world.frame(0.02f);

    input.injectTouch(1, TouchPhase::Began, 140, 580);
    // The finger is 150 above the centre, past the radius of 100, so the value must stop at 1.
    // Half a second at speed 4 then gives z = 2.
    input.injectTouch(1, TouchPhase::Moved, 140, 430);  // pushed all the way up: forward
    seconds(0.5f);
    EXPECT_NEAR(stick.valueY, 1, 1e-4f);
    EXPECT_NEAR(body.position().z, 2, 0.1f);
    input.injectTouch(1, TouchPhase::Ended, 140, 430);
    // These frames let the release take effect before z is noted, as the comparison below allows
    // no further movement.
    world.frame(0.02f);
    world.frame(0.02f);
    const float z = body.position().z;
    seconds(0.2f);
    EXPECT_FLOAT_EQ(body.position().z, z) << "the stick lets go with the finger";
    EXPECT_FLOAT_EQ(stick.valueY, 0);
}

TEST_F(PlayerRigTest, AWallStopsTheBodyAndItSlidesAlong) {
    GameObject& wall = world.create("Wall");
    wall.setPosition({0, 1, 3});
    wall.add<BoxCollider>().size = {20, 4, 1};  // its face at z = 2.5
    world.frame(0.02f);
    input.injectKey(Key::W, true);
    input.injectKey(Key::D, true);
    // Each axis gets about 2.83 per second, so z reaches its limit of 2.5 - 0.5 = 2 after roughly
    // 0.7 s, while x can go on to about 5.7.
    seconds(2);
    EXPECT_LE(body.position().z, 2.0f + 1e-3f) << "the capsule (radius 0.5) never enters the wall";
    EXPECT_GT(body.position().x, 3.0f) << "it slides sideways along it";
}

TEST_F(PlayerRigTest, RightMouseDragTurnsTheBodyAndTiltsTheCameraWithinLimits) {
    input.injectMouseMove(0, 0);
    input.injectMouseButton(false, true, 0, 0);
    // 450 for 90 degrees is 0.2 degrees per unit; at that rate 1000 would tilt by 200, but the
    // pitch stops at 80. Yaw is read from the body and pitch from the eye's local rotation, so
    // walking direction never tilts.
    input.injectMouseMove(450, 1000);  // 90 degrees of yaw, far past the pitch limit
    world.frame(0.02f);
    EXPECT_NEAR(body.rotation().eulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(eye->localRotation().eulerAngles().x, 80, 0.5f);
}

}  // namespace
}  // namespace rs
