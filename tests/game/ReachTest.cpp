// Every look-at prompt of the real station, everything bought, can be brought up from where a
// player naturally stands: of the spots within its reach where he can stand, facing its target at
// eye height, at least one in four sees the target first along the look ray. The test prints
// each target's share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/TypeRegistry.h"
#include "game/common/LookAtPrompt.h"
#include "tests/support/LookAtPrompts.h"
#include "tests/support/Station.h"

namespace {

struct Target {
    std::string owner;  // the prompting behaviour
    rs::GameObject* object = nullptr;
    float reach = 3;
    rs::GameObject* wakes = nullptr;  // switched off until its moment (a hang-up point); on to measure
};

// The car an object belongs to (tagged "BotAraba"), if any.
const rs::GameObject* carOf(const rs::GameObject& o) {
    for (const rs::GameObject* p = &o; p; p = p->parent())
        if (p->tag() == "BotAraba") return p;
    return nullptr;
}

// The pump whose bay a car stands in: a pump body within 4 m.
const rs::GameObject* nearestPump(rs::World& world, rs::Vec3 at) {
    for (int i = 1; i <= 4; ++i)
        if (const rs::GameObject* body = world.findByPath("World/Pump" + std::to_string(i) + "/PumpBody"))
            if (rs::distance(body->position(), at) < 4.0f) return body->parent();
    return nullptr;
}

// Every prompt on a live object, by its target, where the player uses it.
std::vector<Target> promptTargets(rs::World& world) {
    std::vector<Target> out;
    for (const support::LookAtPromptInfo& p : support::lookAtPrompts(world)) {
        Target t;
        t.owner = p.owner();
        t.object = p.target;
        t.reach = p.reach;
        // A prompt that waits switched off inside a live object (the hang-up point of a car at
        // a pump) counts; one inside a switched-off template or unbought part does not.
        rs::GameObject& own = p.component->object();
        if (!own.activeInHierarchy()) {
            if (own.isTemplate() || !own.parent() || !own.parent()->activeInHierarchy()) continue;
            t.wakes = &own;
        }
        if (!t.wakes && !t.object->activeInHierarchy()) continue;
        // A market customer's prompt is armed only while he waits at the till.
        if (const rs::FieldInfo* armed = p.type->field("scriptAktif"); armed && armed->kind == rs::FieldKind::Bool)
            if (!*static_cast<bool*>(armed->ptr(*p.component))) continue;
        // A car's prompts count where they are used: with the car standing at its pump.
        if (const rs::GameObject* car = carOf(own)) {
            const rs::GameObject* pump = nearestPump(world, car->position());
            if (!pump) continue;
            t.owner = pump->name() + " car " + p.type->name;
        }
        out.push_back(t);
    }
    return out;
}

// Where the player faces the target: the centre of its own collider, else its origin.
rs::Vec3 aimPoint(const rs::GameObject& o) {
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<const rs::Collider*>(c.get())) return col->worldCenter();
    return o.position();
}

struct Share {
    int spots = 0, seen = 0;
    std::map<std::string, int> blockers;  // what the look ray met first instead, by count
    double value() const { return spots ? double(seen) / spots : 0; }
    std::string topBlocker() const {
        auto it = std::max_element(blockers.begin(), blockers.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; });
        return it == blockers.end() ? "nothing" : it->first + " (" + std::to_string(it->second) + ")";
    }
};

// The spots of a 0.25 m grid within the target's reach where the player's body stands on solid
// ground with room for its capsule, and how many of them see the target when facing it.
Share measure(support::Station& station, const Target& t, float radius, float height) {
    auto& physics = *station.world().system<rs::PhysicsWorld>();
    rs::GameObject& body = station.player();
    rs::GameObject& eye = station.camera().object();
    const float eyeHeight = station.eyeHeight();
    // A target needs its colliders on to be hit; some wait switched off for their moment (a
    // filler until the nozzle is taken, a hang-up point until the tank is full).
    if (t.wakes) t.wakes->setActive(true);
    std::vector<rs::Collider*> switchedOn;
    for (const auto& c : t.object->components())
        if (auto* col = dynamic_cast<rs::Collider*>(c.get()); col && !col->enabled()) {
            col->setEnabled(true);
            switchedOn.push_back(col);
        }
    const rs::Vec3 goal = t.object->position();
    const rs::Vec3 aim = aimPoint(*t.object);
    Share share;
    constexpr float kCell = 0.25f;
    const int n = static_cast<int>(std::ceil(t.reach / kCell));
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j) {
            const float x = goal.x + i * kCell, z = goal.z + j * kCell;
            // The station stands on level ground at y = 0: solid just below the feet.
            const rs::Vec3 feet{x, 0, z};
            if (!physics.overlapsSolid(feet - rs::Vec3{0, 0.06f, 0}, 0.05f, 0.1f)) continue;
            const rs::Vec3 from = feet + rs::Vec3{0, eyeHeight, 0};
            if (rs::distance(from, goal) > t.reach) continue;
            if (physics.overlapsSolid(feet + rs::Vec3{0, height / 2 + 0.05f, 0}, radius, height)) continue;
            ++share.spots;
            body.setPosition(feet);
            eye.setPosition(from);
            eye.setRotation(rs::Quat::lookRotation(aim - from));
            physics.syncTransforms();
            if (game::LookAtPrompt::test(&eye, t.object, t.reach) == game::LookAtPrompt::Outcome::HitTarget) {
                ++share.seen;
            } else if (auto hit = physics.raycast(from, eye.forward(), t.reach)) {
                ++share.blockers[hit->object->path()];
            }
        }
    for (rs::Collider* col : switchedOn) col->setEnabled(false);
    if (t.wakes) t.wakes->setActive(false);
    return share;
}

TEST(Reach, EveryPromptTargetIsSeenFromAtLeastOneInFourOfTheSpotsWithinItsReach) {
    support::Station station(true);
    // The player serves the cars and the customers himself, so each waits for him.
    for (const char* key : {"EmployeePompaci", "EmployeePompaci2", "EmployeePompaci3", "EmployeePompaci4", "EmployeeCasier"})
        station.engine.store->setInt(key, 0);
    // Long enough for cars at all four pumps, a customer at the till and garbage about.
    station.run(90);
    auto* capsule = station.player().get<rs::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    const auto targets = promptTargets(station.world());
    ASSERT_GE(targets.size(), 20u);
    std::printf("%-70s %6s %6s %6s\n", "prompt target", "spots", "seen", "share");
    for (const Target& t : targets) {
        const Share s = measure(station, t, capsule->radius, capsule->height);
        std::printf("%-70s %6d %6d %5.0f%%\n", (t.owner + " -> " + t.object->name()).c_str(), s.spots, s.seen,
                    100 * s.value());
        EXPECT_GT(s.spots, 0) << t.owner << ": nowhere to stand within reach";
        EXPECT_GE(s.value(), 0.25) << t.owner << " -> " << t.object->path() << " is seen from " << s.seen << " of "
                                   << s.spots << " spots within its reach; the look ray mostly meets "
                                   << s.topBlocker();
    }
}

}  // namespace
