// The player as the driver moves him: his own body (tag "Player"), its first-person rig, capsule
// and camera, and the spots where that body can stand. The driver walks the body only through
// the rig (holding the forward key and turning the body, as a player does with the stick and the
// look), so it is stopped by whatever stops a player; nothing here moves the body.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rs {

class World;
class GameObject;
class PlayerRig;
class CapsuleCollider;
class Camera;
class Collider;
class NavWorld;
class PhysicsWorld;

struct DriverPlayer {
    GameObject* body = nullptr;
    PlayerRig* rig = nullptr;
    CapsuleCollider* capsule = nullptr;
    Camera* camera = nullptr;

    // The capsule as its object scales it, metres.
    float radius() const;
    float height() const;
    // The camera's height above the feet (the body's position), metres.
    float eyeHeight() const;
    // The first solid collider the body would overlap standing with its feet at `feet`, its own
    // colliders left out; nullptr when it fits.
    Collider* blockerAt(const PhysicsWorld& physics, Vec3 feet) const;
    // Turns the body (yaw) and the camera (yaw and pitch) so the camera looks at `point`.
    void aimAt(Vec3 point) const;
};

// The player of `world`; nullopt, with the reason in `why`, when the scene has no body tagged
// "Player" with a PlayerRig, a live CapsuleCollider and a camera below it.
std::optional<DriverPlayer> findPlayer(World& world, std::string& why);

// A spot on the walkable ground and the way to it from where the player stands.
struct StandSpot {
    Vec3 feet{};
    std::vector<Vec3> path;  // navigation corners from the player's feet to `feet`
    float pathLength = 0;    // metres along `path`
    Collider* blocker = nullptr;  // the first solid thing in the way along `path`, if any
};

// Candidate feet positions on the walkable ground around `centre` (its ground below or above it):
// rings of growing radius up to `maxRadius`, each ring's points in turn. A ring of radius 0 is the
// point under the centre.
std::vector<std::vector<Vec3>> groundRings(const NavWorld& nav, Vec3 centre, float maxRadius);

// Fills in the way to `spot.feet` from the player's feet; false when the ground there cannot be
// walked to. Also sets `spot.blocker` (a shut door, a parked car: what a player would see in his
// way and go round if he can).
bool routeTo(const NavWorld& nav, const PhysicsWorld& physics, const DriverPlayer& player, StandSpot& spot);

// The scene path of a collider's object ("nothing" for none), for messages.
std::string describe(const Collider* c);

}  // namespace rs
