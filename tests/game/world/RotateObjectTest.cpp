// The turning prop: steps at least rotationInterval apart, about the world's vertical, averaging
// rotationSpeed degrees per second whatever the frame time.
#include "game/world/RotateObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

// The angle of the turn from `a` to `b`, in degrees.
float turnBetween(rs::Quat a, rs::Quat b) {
    const rs::Quat d = a.conjugate() * b;
    return 2 * std::atan2(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), std::fabs(d.w)) * rs::kRadToDeg;
}

TEST(RotateObject, TurnsInStepsAtLeastTheIntervalApartAtFiftyDegreesASecondOnAverage) {
    struct Case {
        float frame;
        std::vector<float> firstTurns;  // degrees turned in each of the first frames
    };
    for (const Case& k : {Case{0.02f, {0, 0, 3, 0, 0, 3, 0, 0, 3}}, Case{0.1f, {5, 5, 5, 5}}, Case{0.05f, {2.5f, 2.5f, 2.5f}}}) {
        SCOPED_TRACE(k.frame);
        PropsWorld w;
        rs::GameObject& o = w.marker("Sign", {});
        o.add<RotateObject>();
        for (std::size_t i = 0; i < k.firstTurns.size(); ++i) {
            const rs::Quat before = o.rotation();
            w.world.frame(k.frame);
            EXPECT_NEAR(turnBetween(before, o.rotation()), k.firstTurns[i], 1e-3f) << "frame " << i;
        }
        // Over whole seconds the average holds.
        const float yawBefore = o.rotation().eulerAngles().y;
        const int frames = static_cast<int>(std::lround(1.2f / k.frame));
        for (int i = 0; i < frames; ++i) w.world.frame(k.frame);
        float turned = o.rotation().eulerAngles().y - yawBefore;
        if (turned < 0) turned += 360;
        EXPECT_NEAR(turned, 60, 3.01f);
    }
}

TEST(RotateObject, TurnsAboutTheWorldVerticalEvenWhenTheObjectIsTilted) {
    PropsWorld w;
    rs::GameObject& o = w.marker("Sign", {});
    const rs::Quat tilt = rs::Quat::angleAxis(30, {1, 0, 0});
    o.setRotation(tilt);
    o.add<RotateObject>();
    w.world.frame(0.1f);
    const rs::Quat expected = rs::Quat::angleAxis(5, {0, 1, 0}) * tilt;
    EXPECT_LT(turnBetween(expected, o.rotation()), 1e-2f);
}

}  // namespace
}  // namespace game::test
