// The prop that faces the camera: upright, its forward axis along the horizontal line from the
// camera through it, every frame; with the camera straight above it keeps its rotation.
#include "game/world/LookAtCamera.h"

#include <gtest/gtest.h>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

void expectNear(rs::Vec3 a, rs::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(LookAtCamera, KeepsItsForwardAxisPointingHorizontallyFromTheCameraThroughItself) {
    struct Case {
        rs::Vec3 eye;
        rs::Vec3 forward;
    };
    PropsWorld w;
    rs::GameObject& cam = w.camera({0, 1.6f, -5}, {0, 0, 0});
    rs::GameObject& sign = w.marker("Sign", {2, 3, 2});
    sign.add<LookAtCamera>();
    for (const Case k : {Case{{2, 1.6f, -5}, {0, 0, 1}}, Case{{8, 10, 2}, {-1, 0, 0}}, Case{{-1, 0, 6}, {0.6f, 0, -0.8f}}}) {
        cam.setPosition(k.eye);
        w.steps(1);
        expectNear(sign.forward(), k.forward);
        expectNear(sign.up(), {0, 1, 0});
    }
    // Straight above: no horizontal direction, so the last rotation stays.
    const rs::Quat before = sign.rotation();
    cam.setPosition({2, 20, 2});
    w.steps(1);
    EXPECT_EQ(sign.rotation(), before);
}

TEST(LookAtCamera, WithoutAMainCameraLeavesTheObjectAloneAndLogsOnce) {
    PropsWorld w;
    rs::GameObject& sign = w.marker("Sign", {});
    sign.add<LookAtCamera>();
    w.steps(5);
    EXPECT_EQ(sign.rotation(), rs::Quat{});
    EXPECT_EQ(w.lines("LookAtCamera:"), 1);
}

}  // namespace
}  // namespace game::test
