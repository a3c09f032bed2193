// Finding the player's body and the ground spots it can stand on.
#include "engine/driver/DriverPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/PlayerRig.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace rs {

namespace {

// Ground spots are sampled this far apart along a ring and between rings.
constexpr float kRingStep = 0.25f;
// How far a sampled point may lie from the walkable ground found for it, across and up or down.
constexpr Vec3 kGroundSnap{0.12f, 6.0f, 0.12f};
// The room test floats the body this much above the ground, so standing on it is not an overlap.
constexpr float kFloorClearance = 0.1f;
// Share of the body's radius swept along a planned way.
constexpr float kRouteSlimming = 0.7f;

}  // namespace

float DriverPlayer::radius() const {
    const Vec3 s = capsule->object().lossyScale();
    return capsule->radius * std::max(std::fabs(s.x), std::fabs(s.z));
}

float DriverPlayer::height() const {
    return std::max(capsule->height * std::fabs(capsule->object().lossyScale().y), 2 * radius());
}

float DriverPlayer::eyeHeight() const { return camera->object().position().y - body->position().y; }

Collider* DriverPlayer::blockerAt(const PhysicsWorld& physics, Vec3 feet) const {
    const Vec3 centre = feet + (capsule->worldCenter() - body->position()) + Vec3{0, kFloorClearance, 0};
    return physics.solidOverlap(centre, radius(), height(), body);
}

void DriverPlayer::aimAt(Vec3 point) const {
    const Vec3 eye = camera->object().position();
    const Vec3 to = point - eye;
    const Vec3 flat{to.x, 0, to.z};
    if (flat.lengthSquared() > 1e-8f) body->setRotation(Quat::lookRotation(flat));
    if (to.lengthSquared() > 1e-8f) camera->object().setRotation(Quat::lookRotation(to));
}

std::optional<DriverPlayer> findPlayer(World& world, std::string& why) {
    DriverPlayer p;
    p.body = world.findByTag("Player");
    if (!p.body) {
        why = "no player (an object tagged Player)";
        return std::nullopt;
    }
    p.rig = p.body->get<PlayerRig>();
    p.capsule = p.body->get<CapsuleCollider>();
    p.camera = p.body->getInChildren<Camera>();
    if (!p.rig || !p.capsule || !p.capsule->isLive() || !p.camera) {
        why = p.body->path() + " needs a PlayerRig, a live CapsuleCollider and a camera below it";
        return std::nullopt;
    }
    return p;
}

std::vector<std::vector<Vec3>> groundRings(const NavWorld& nav, Vec3 centre, float maxRadius) {
    std::vector<std::vector<Vec3>> rings;
    for (float r = 0; r <= maxRadius + 1e-4f; r += kRingStep) {
        std::vector<Vec3>& ring = rings.emplace_back();
        const int points = r == 0 ? 1 : std::max(8, static_cast<int>(std::ceil(2 * kPi * r / kRingStep)));
        for (int k = 0; k < points; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(points);
            const Vec3 p{centre.x + r * std::sin(angle), centre.y, centre.z + r * std::cos(angle)};
            if (auto g = nav.nearestPoint(p, kGroundSnap)) ring.push_back(*g);
        }
    }
    return rings;
}

bool routeTo(const NavWorld& nav, const PhysicsWorld& physics, const DriverPlayer& player, StandSpot& spot) {
    const Vec3 from = player.body->position();
    spot.path = nav.findPath(from, spot.feet);
    if (spot.path.empty()) return false;
    // The way must start where he stands and end at the spot, not on the nearest point of some
    // other floor or island (a roof, a yard behind a fence).
    auto near = [](Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.length() <= 0.5f && std::fabs(a.y - b.y) <= 0.5f; };
    if (!near(spot.path.front(), from) || !near(spot.path.back(), spot.feet)) return false;
    spot.pathLength = 0;
    spot.blocker = nullptr;
    // The way is swept with a slimmer body: navigation corners keep only its own margin off walls,
    // and the walk slides along what it grazes.
    const Vec3 lift = (player.capsule->worldCenter() - from) + Vec3{0, kFloorClearance, 0};
    for (std::size_t i = 1; i < spot.path.size(); ++i) {
        spot.pathLength += distance(spot.path[i - 1], spot.path[i]);
        if (!spot.blocker)
            spot.blocker = physics.sweepCapsule(spot.path[i - 1] + lift, spot.path[i] + lift, player.radius() * kRouteSlimming,
                                                player.height(), player.body);
    }
    return true;
}

std::string describe(const Collider* c) { return c ? c->object().path() : std::string("nothing"); }

}  // namespace rs
