// The waypoint drop: once, in the first-frame step, onto the first collider below within
// rayDistance, heightOffset above it; without ground in reach a warning and no move.
#include "game/world/WaypointAdjuster.h"

#include <gtest/gtest.h>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

TEST(WaypointAdjuster, DropsTheWaypointOntoTheGroundBelowItOnceAtTheStart) {
    struct Case {
        const char* where;
        float startY, rayDistance, heightOffset;
        float endY;  // the floor's top is at 0
        bool warns;
    };
    for (const Case k : {Case{"3 m above the floor", 3, 10, 0.5f, 0.5f, false},
                         Case{"just within reach", 9.9f, 10, 0.5f, 0.5f, false},
                         Case{"too high for the ray", 12, 10, 0.5f, 12, true},
                         Case{"a longer ray and a lower offset", 12, 20, 0.1f, 0.1f, false},
                         Case{"below the floor", -2, 10, 0.5f, -2, true}}) {
        SCOPED_TRACE(k.where);
        PropsWorld w;
        w.floor(20, 20);
        rs::GameObject& p = w.marker("Waypoint", {3, k.startY, 2});
        auto& adjuster = p.add<WaypointAdjuster>();
        adjuster.rayDistance = k.rayDistance;
        adjuster.heightOffset = k.heightOffset;
        w.steps(1);
        EXPECT_NEAR(p.position().y, k.endY, 1e-3f);
        EXPECT_EQ(p.position().x, 3);
        EXPECT_EQ(p.position().z, 2);
        EXPECT_EQ(w.lines(WaypointAdjuster::kNoGroundWarning), k.warns ? 1 : 0);
        // Only once: a waypoint moved later stays where it is put.
        p.setPosition({3, 4, 2});
        w.steps(3);
        EXPECT_EQ(p.position().y, 4);
    }
}

}  // namespace
}  // namespace game::test
