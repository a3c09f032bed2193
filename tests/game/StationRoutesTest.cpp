// The routes of the bought station keep apart: the way of every spawner's cars (from its spawn
// point along the approach and the exit) stays more than a car's width plus a margin from the
// way of every other spawner's cars, traffic included. Two cars of different spawners therefore
// never meet nose to side, where each would stand in the other's front zone and wait for good,
// and no car's way runs through a bay where another spawner's car waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/GatedSpawner.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "game/forecourt/BenzinliktenGidenAraba.h"
#include "game/forecourt/ServiceBayCar.h"
#include "game/world/VehicleSpawner.h"
#include "game/world/WaypointController.h"
#include "tests/support/Station.h"

namespace {

constexpr float kClearance = 2.4f;  // metres between two ways: a car is 1.8 to 1.95 m wide

struct Way {
    std::string name;
    std::vector<rs::Vec3> points;  // on the ground, in driving order
};

void append(std::vector<rs::Vec3>& points, const std::vector<rs::ObjectRef>& route) {
    for (const auto& p : route)
        if (p) points.push_back(p->position());
}

// Every way a spawner's cars can drive: from each spawn point through the whole route of each
// template.
std::vector<Way> waysOf(const std::string& name, const std::vector<rs::ObjectRef>& templates, const std::vector<rs::ObjectRef>& spawns) {
    std::vector<Way> ways;
    for (const auto& t : templates) {
        if (!t) continue;
        std::vector<rs::Vec3> route;
        if (auto* in = t->get<game::BenzinligeGelenAraba>()) {
            append(route, in->waypoints);
            if (auto* out = t->get<game::BenzinliktenGidenAraba>()) append(route, out->waypoints);
        } else if (auto* bay = t->get<game::ServiceBayCar>()) {
            append(route, bay->waypoints);
            append(route, bay->secondaryWaypoints);
        } else if (auto* traffic = t->get<game::WaypointController>()) {
            append(route, traffic->waypoints);
        } else {
            continue;  // walkers: cars wait for them, they never wait for cars
        }
        for (const auto& s : spawns) {
            if (!s) continue;
            Way w{name + "/" + t->name(), {s->position()}};
            w.points.insert(w.points.end(), route.begin(), route.end());
            ways.push_back(std::move(w));
        }
    }
    return ways;
}

float segmentDistance2D(rs::Vec3 a, rs::Vec3 b, rs::Vec3 c, rs::Vec3 d) {
    auto pointSeg = [](rs::Vec3 p, rs::Vec3 s0, rs::Vec3 s1) {
        const float dx = s1.x - s0.x, dz = s1.z - s0.z;
        const float len2 = dx * dx + dz * dz;
        float t = len2 > 0 ? ((p.x - s0.x) * dx + (p.z - s0.z) * dz) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        return std::hypot(p.x - (s0.x + t * dx), p.z - (s0.z + t * dz));
    };
    auto cross = [](rs::Vec3 o, rs::Vec3 p, rs::Vec3 q) { return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x); };
    const float d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return 0;  // they cross
    return std::min({pointSeg(a, c, d), pointSeg(b, c, d), pointSeg(c, a, b), pointSeg(d, a, b)});
}

TEST(StationRoutes, EverySpawnersCarsKeepACarsWidthAndAMarginFromEveryOtherSpawnersCars) {
    support::Station s(true);
    std::vector<std::vector<Way>> bySpawner;
    for (game::GatedSpawner* g : s.world().findAll<game::GatedSpawner>())
        bySpawner.push_back(waysOf(g->object().path(), g->vehiclePrefabs, g->spawnPoints));
    for (game::VehicleSpawner* v : s.world().findAll<game::VehicleSpawner>())
        bySpawner.push_back(waysOf(v->object().path(), v->vehiclePrefabs, v->spawnPoints));
    std::erase_if(bySpawner, [](const std::vector<Way>& w) { return w.empty(); });
    // Four pumps, six charging bays, two wash bays and the two traffic lanes.
    ASSERT_EQ(bySpawner.size(), 14u);

    std::ostringstream tooClose;
    for (std::size_t i = 0; i < bySpawner.size(); ++i)
        for (std::size_t j = i + 1; j < bySpawner.size(); ++j)
            for (const Way& a : bySpawner[i])
                for (const Way& b : bySpawner[j])
                    for (std::size_t p = 1; p < a.points.size(); ++p)
                        for (std::size_t q = 1; q < b.points.size(); ++q) {
                            const float d = segmentDistance2D(a.points[p - 1], a.points[p], b.points[q - 1], b.points[q]);
                            if (d < kClearance)
                                tooClose << a.name << " leg " << p << " and " << b.name << " leg " << q << ": " << d << " m\n";
                        }
    EXPECT_TRUE(tooClose.str().empty()) << tooClose.str();
}

}  // namespace
