// NavWorld: the world's navigation module. It bakes one navigation mesh from the scene's
// NavSurface and NavObstacle boxes, drives the NavAgents over it, and answers path queries for
// the driver and the player rig.
//
// Add it to the world before the scene loads (`world.addSystem(std::make_unique<NavWorld>(world))`);
// it bakes when the load finishes, or whenever bake() is called. Agents move in physicsStep, after
// the behaviours' physics steps. By default agents do not steer around or push each other: they
// pass through one another instead of jamming (cars keep their distance through the game's own
// triggers). Not thread-safe; everything runs on the frame's thread.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

class dtNavMesh;

namespace rs {

class NavAgent;

struct NavSettings {
    float cellSize = 0.2f;     // metres per voxel across; the mesh follows edges this closely
    float cellHeight = 0.05f;  // metres per voxel upwards
    float agentRadius = 0.3f;  // metres kept clear of edges and obstacles (rounded up to whole cells)
    float agentHeight = 2.0f;  // metres of headroom a walkable place needs
    float agentClimb = 0.4f;   // metres of step an agent walks up or down
    float maxSlope = 45.0f;    // degrees; steeper faces are not walkable
    // When true, moving agents steer around each other (weakly) and are kept apart; arrived and
    // stopped agents are never pushed either way.
    bool avoidance = false;
};

class NavWorld : public WorldSystem {
public:
    explicit NavWorld(World& world, NavSettings settings = {});
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Bakes the mesh from every live NavSurface and NavObstacle, replacing the previous one, and
    // puts every live agent back on it (keeping destinations, planned again at the next step).
    // The scene may span up to about 800 m across. Returns false, with a warning in the log, when
    // nothing is walkable: then agents stay where they are and queries find nothing.
    bool bake();
    bool hasMesh() const;
    int polygonCount() const;

    void sceneLoaded() override;
    void physicsStep(float dt) override;

    // The closest point on the mesh to `p` within the half-`extents` box around it (metres).
    std::optional<Vec3> nearestPoint(Vec3 p, Vec3 extents = {2, 4, 2}) const;
    // Corners of the shortest path from the mesh point nearest `from` to the one nearest `to`,
    // both ends included. Empty when either end is off the mesh or `to` cannot be reached.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

    const NavSettings& settings() const { return settings_; }
    // The baked Detour mesh, or nullptr (benchmarks compare against the bare library on it).
    const dtNavMesh* detourMesh() const;

private:
    friend class NavAgent;
    struct Impl;

    // Called by NavAgent.
    void join(NavAgent& agent);
    void leave(NavAgent& agent);
    bool setDestination(NavAgent& agent, Vec3 target);
    void setStopped(NavAgent& agent, bool stopped);
    bool warp(NavAgent& agent, Vec3 p);
    void settle(const NavAgent& agent) const;  // measures a remaining distance left for later
    float remainingAtLeast(const NavAgent& agent) const;  // a bound the remaining distance is not below

    World& world_;
    NavSettings settings_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rs
