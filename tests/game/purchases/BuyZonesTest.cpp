// The station's buy zones as a player meets them: no two zones can hold the player at once, and
// wherever he can stand in a zone it shows that zone's own panel, whose buy button a tap reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/nav/NavWorld.h"
#include "game/purchases/BuyPoint.h"
#include "tests/support/Station.h"

namespace {

struct Box2 {
    float minX, maxX, minZ, maxZ;
};

// The zone's trigger box on the ground, grown by `margin` on each side.
Box2 footprint(const game::BuyPoint& zone, float margin) {
    const rs::GameObject& o = zone.object();
    const rs::BoxCollider* box = nullptr;
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<const rs::BoxCollider*>(c.get()); b && b->isTrigger) box = b;
    EXPECT_NE(box, nullptr) << o.path();
    if (!box) return {};
    const rs::Vec3 s = o.lossyScale();
    const rs::Vec3 half{box->size.x * s.x * 0.5f, 0, box->size.z * s.z * 0.5f};
    const rs::Vec3 c = box->worldCenter();
    const rs::Quat r = o.rotation();
    float hx = 0, hz = 0;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            const rs::Vec3 corner = r.rotate({half.x * sx, 0, half.z * sz});
            hx = std::max(hx, std::abs(corner.x));
            hz = std::max(hz, std::abs(corner.z));
        }
    return {c.x - hx - margin, c.x + hx + margin, c.z - hz - margin, c.z + hz + margin};
}

bool overlap(const Box2& a, const Box2& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minZ < b.maxZ && b.minZ < a.maxZ;
}

std::vector<game::BuyPoint*> zones(rs::World& world) { return world.findAll<game::BuyPoint>(true); }

// The player's capsule radius, read from the scene.
float playerRadius(rs::GameObject& player) {
    auto* c = player.get<rs::CapsuleCollider>();
    return c ? c->radius : 0.35f;
}

// The buy button inside a zone's panel: the button bound to one of the zone's own buy methods.
rs::Button* buyButton(const game::BuyPoint& zone) {
    rs::GameObject* panel = zone.objectToActivate.get();
    if (!panel) return nullptr;
    rs::Button* found = nullptr;
    std::vector<rs::GameObject*> stack{panel};
    while (!stack.empty() && !found) {
        rs::GameObject* o = stack.back();
        stack.pop_back();
        if (auto* b = o->get<rs::Button>(); b && b->target.get() == &zone.object()) found = b;
        for (rs::GameObject* c : o->children()) stack.push_back(c);
    }
    return found;
}

TEST(BuyZones, NoTwoZonesCanHoldThePlayerAtOnce) {
    support::Station station(true);
    const auto all = zones(station.world());
    ASSERT_EQ(all.size(), 18u);
    // A capsule touching both zones would stand in both, so each zone counts with the player's
    // radius around it.
    const float r = playerRadius(station.player());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(overlap(footprint(*all[i], r), footprint(*all[j], r)))
                << all[i]->object().path() << " and " << all[j]->object().path()
                << " are less than a player's width apart";
}

TEST(BuyZones, EverySpotAPlayerCanStandOnInAZoneShowsItsOwnPanelWithATappableBuyButton) {
    support::Station station(false);
    rs::World& world = station.world();
    auto* physics = world.system<rs::PhysicsWorld>();
    auto* nav = world.system<rs::NavWorld>();
    ASSERT_TRUE(physics && nav);
    const auto all = zones(world);
    ASSERT_EQ(all.size(), 18u);
    const float radius = playerRadius(station.player());
    for (game::BuyPoint* zone : all) {
        SCOPED_TRACE(zone->object().path());
        rs::Button* button = buyButton(*zone);
        ASSERT_NE(button, nullptr) << "no buy button bound to the zone";
        const Box2 box = footprint(*zone, 0);
        int spots = 0, failed = 0;
        std::string example;
        for (float x = box.minX + 0.25f; x < box.maxX; x += 0.5f)
            for (float z = box.minZ + 0.25f; z < box.maxZ; z += 0.5f) {
                auto ground = nav->nearestPoint({x, 0, z}, {0.1f, 1.0f, 0.1f});
                if (!ground) continue;
                const rs::Vec3 feet = *ground;
                if (physics->overlapsSolid(feet + rs::Vec3{0, 0.95f, 0}, radius, 1.8f)) continue;
                ++spots;
                // Step out to a spot outside every zone, then into this one.
                station.stand({0, 0, -9}, {0, 1.6f, 0});
                station.run(0.1f);
                station.stand(feet, zone->object().position() + rs::Vec3{0, 1.6f, 3});
                station.run(0.1f);
                std::string wrong;
                for (game::BuyPoint* other : all) {
                    rs::GameObject* panel = other->objectToActivate.get();
                    ASSERT_NE(panel, nullptr);
                    if (panel->activeInHierarchy() != (other == zone))
                        wrong += " " + other->object().name() + (other == zone ? " hidden" : " shown");
                }
                float tx = 0, ty = 0;
                if (!station.ui().tapPoint(*button, tx, ty)) wrong += " buy button not shown";
                else if (station.ui().topTargetAt(tx, ty) != button) wrong += " buy button covered";
                if (!wrong.empty()) {
                    ++failed;
                    if (example.empty())
                        example = "at " + std::to_string(feet.x) + "," + std::to_string(feet.z) + ":" + wrong;
                }
            }
        EXPECT_EQ(failed, 0) << failed << " of " << spots << " spots fail, e.g. " << example;
        EXPECT_GT(spots, 0) << "a player cannot stand anywhere in the zone";
    }
}

}  // namespace
