// The station's rain as it falls around the player: out on the forecourt it comes down to eye
// height all round him, and none of it is ever inside the market or the toilet, wherever he
// stands, in or out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "game/world/Yagmur.h"
#include "support/SceneLookups.h"
#include "support/Station.h"

namespace game::world_test {
namespace {

// The room inside a building's walls: its floor's footprint, from the floor up to the roof.
struct Interior {
    const char* name;
    const rs::GameObject* floor;
    const rs::GameObject* roof;
    bool holds(rs::Vec3 p) const {
        const rs::Vec3 local = floor->inverseTransformPoint(p);
        const float underside = roof->position().y - roof->lossyScale().y / 2;
        return std::fabs(local.x) < 0.5f && std::fabs(local.z) < 0.5f && p.y > floor->position().y && p.y < underside;
    }
};

TEST(StationRain, FallsToEyeHeightInTheOpenAndNeverInsideTheMarketOrTheToilet) {
    struct Case {
        const char* where;
        const char* standAt;  // object path to stand on; nullptr: the open forecourt
        bool open;
    };
    const Case cases[] = {
        {"the open forecourt", nullptr, true},
        {"inside the market", "World/customers/guide", false},
        {"inside the toilet", "World/Toilet/QuietZone", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        support::Station station;
        rs::World& w = station.world();
        rs::Vec3 feet{0, 0, 8};  // the open forecourt, between the canopy and the market
        if (c.standAt) {
            const rs::GameObject* spot = w.findByPath(c.standAt);
            ASSERT_NE(spot, nullptr) << c.standAt;
            feet = {spot->position().x, 0, spot->position().z};
        }
        station.stand(feet, feet + rs::Vec3{0, 1.6f, 5});
        const rs::GameObject& market = support::byId(w, "market");
        const rs::GameObject& toilet = support::byId(w, "toilet");
        const Interior interiors[] = {
            {"market", market.findPath("Floor"), market.findPath("Roof")},
            {"toilet", toilet.findPath("Floor"), toilet.findPath("Roof")},
        };
        for (const Interior& in : interiors) ASSERT_TRUE(in.floor && in.roof) << in.name;
        ASSERT_EQ(interiors[0].holds(feet + rs::Vec3{0, 1, 0}) || interiors[1].holds(feet + rs::Vec3{0, 1, 0}), !c.open);

        // A shower switches the rain on; a drawn frame moves it on (headless draws nothing).
        rs::GameObject* rain = support::the<Yagmur>(w).rainParticleSystem.get();
        ASSERT_NE(rain, nullptr);
        rain->setActive(true);
        auto& effect = *rain->get<rs::ParticleEffect>();
        int inside = 0, fewestNearHim = 1 << 30;
        for (int i = 0; i < 120; ++i) {
            station.frame();
            effect.simulate(support::Station::kFrame);
            int nearHim = 0;
            for (const auto& p : effect.particles()) {
                for (const Interior& in : interiors)
                    if (in.holds(p.position)) {
                        if (inside == 0) ADD_FAILURE() << "rain inside the " << in.name << " at y " << p.position.y;
                        ++inside;
                    }
                const rs::Vec3 d = p.position - feet;
                if (d.y > 0.5f && d.y < 2.5f && std::hypot(d.x, d.z) < 8) ++nearHim;
            }
            if (i >= 60) fewestNearHim = std::min(fewestNearHim, nearHim);  // once it has come down
        }
        EXPECT_EQ(inside, 0);
        if (c.open) {
            EXPECT_GT(fewestNearHim, 100) << "drops at eye height within 8 m";
        }
    }
}

}  // namespace
}  // namespace game::world_test
