// Nothing a player can throw or kick leaves the real station: every free body, launched hard from
// where it lies in every direction, comes to rest on the ground inside the world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Station.h"

namespace {

// The ground under the whole world: the station's and the courts' ground pieces.
bool onTheGround(rs::World& world, rs::Vec3 p) {
    bool found = false;
    world.forEachObject([&](rs::GameObject& o) {
        auto* box = o.get<rs::BoxCollider>();
        if (found || !box || box->isTrigger || !box->isLive()) return;
        const rs::Vec3 c = box->worldCenter();
        const rs::Vec3 s = o.lossyScale();
        const rs::Vec3 half{box->size.x * s.x / 2, box->size.y * s.y / 2, box->size.z * s.z / 2};
        // A wide, thin, level slab whose top is the ground plane.
        const bool slab = half.x > 5 && half.z > 5 && half.y < 0.5f && std::abs(c.y + half.y) < 0.05f;
        found = slab && std::abs(p.x - c.x) <= half.x && std::abs(p.z - c.z) <= half.z;
    });
    return found;
}

TEST(StaysInTheWorld, EveryFreeBodyLaunchedHardInAnyDirectionLandsOnTheGround) {
    support::Station station(true);
    rs::World& world = station.world();
    int bodies = 0;
    for (rs::Rigidbody* body : world.findAll<rs::Rigidbody>()) {
        if (body->isKinematic) continue;
        ++bodies;
        rs::GameObject& o = body->object();
        const rs::Vec3 home = o.position();
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(o.path() + " launched toward " + std::to_string(k * 45) + " degrees");
            const float a = static_cast<float>(k) * 0.785398f;
            o.setPosition(home);
            // Faster than any throw or kick: 25 m/s, 40 degrees up.
            body->setVelocity(rs::Vec3{std::sin(a) * 0.766f, 0.643f, std::cos(a) * 0.766f} * 25.0f);
            station.run(8);
            const rs::Vec3 p = o.position();
            EXPECT_GT(p.y, -0.5f) << "fell through or off the ground, at " << p.x << "," << p.y << "," << p.z;
            EXPECT_TRUE(onTheGround(world, p)) << "came to rest beyond the ground, at " << p.x << "," << p.z;
        }
        o.setPosition(home);
        body->setVelocity({});
    }
    EXPECT_GE(bodies, 2) << "the basketball and the football are not free bodies";
}

}  // namespace
