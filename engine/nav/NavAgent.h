// NavAgent: something that walks or drives over the navigation mesh (customers, cars, the pet).
// While live it is one of its world's NavWorld agents: it is put on the mesh point nearest its
// object, and every physics step the NavWorld moves it along its path and writes the object's
// position (mesh height plus `baseOffset`) and heading. Switching it off or removing it takes it
// off the mesh and drops its path; switching it on again places it anew.
//
// Arrival: an agent whose remaining distance falls to max(stoppingDistance, 0.05 m) has arrived.
// It stands exactly where it is (on its destination when stoppingDistance is below 5 cm), other
// agents neither push it nor steer around it, and it keeps its destination until given another.
// A destination that cannot be reached (another island of the mesh) is never approached.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class NavWorld;

class NavAgent : public Component {
    RS_COMPONENT(NavAgent)

public:
    enum class PathStatus {
        Complete,  // the path ends on the destination (also: no destination set yet)
        Partial,   // the destination lies on a part of the mesh the agent cannot reach
        Invalid,   // no path could be searched at all (the agent is not on the mesh)
    };

    // Scene data; may be changed at any time, the crowd picks changes up at the next step.
    float speed = 3.5f;             // top speed, metres per second
    float angularSpeed = 120;       // turning rate towards the direction of travel, degrees per second (0: never turns)
    float acceleration = 8;         // metres per second squared
    float stoppingDistance = 0;     // metres short of the destination at which it counts as arrived
    float radius = 0.5f;            // metres; used only to steer around other agents (the mesh keeps its own margin)
    float height = 2;               // metres
    float baseOffset = 0;           // metres from the mesh surface up to the object's origin

    NavAgent() = default;
    ~NavAgent() override;

    // Sets where to go. The target is read now and snapped to the mesh (within 2 m sideways and
    // 4 m up or down). From this call until the path has been computed (at the next physics
    // step for a nearby target) pathPending() is true. Returns false, changing nothing, when the
    // agent is not live or not on the mesh, or the target is not near the mesh. Before the
    // world's mesh is first baked the destination is kept and planned right after the bake.
    bool setDestination(Vec3 target);
    // The destination as snapped to the mesh (the raw target before the first bake).
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }

    bool pathPending() const { return pending_; }
    // Metres along the path from the agent to its destination's point on the mesh. 0 once it
    // stands on its destination; while a path is pending it keeps its last value; +infinity
    // before the first path and when the destination cannot be reached.
    float remainingDistance() const;
    // remainingDistance() < metres, without measuring the path while the straight line to the
    // destination is already that long (followers ask this every step).
    bool remainingDistanceBelow(float metres) const;
    // A stopped agent stands still (velocity zero) and keeps its destination; clearing the flag
    // drives on. The flag belongs to the component and survives switching it off and on.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);

    // Metres per second; zero while stopped, arrived, pending with nowhere to go, or off the mesh.
    Vec3 velocity() const { return velocity_; }
    float currentSpeed() const { return velocity_.length(); }

    // True while it has a complete path to its destination (on the way, stopped or arrived).
    bool hasPath() const { return hasPath_; }
    PathStatus pathStatus() const { return status_; }

    // Teleports onto the mesh point nearest `p`, and writes its object there. A destination it
    // had not reached yet is kept and planned again from the new place. Returns false (not moving)
    // when nothing of the mesh is near `p` or the agent is not live on a baked mesh.
    bool warp(Vec3 p);
    // Placed on the mesh (false while not live, before the first bake, or with no mesh nearby).
    bool isOnMesh() const { return onMesh_; }

protected:
    void componentLive(bool live) override;
    void componentRemoved() override;

private:
    friend class NavWorld;

    NavWorld* nav_ = nullptr;  // the NavWorld this agent has joined, while live
    int crowdIndex_ = -1;      // slot in the crowd while it is being driven, else -1
    bool onMesh_ = false;
    bool warnedOffMesh_ = false;

    Vec3 navPosition_{};       // where it stands on the mesh
    std::uint64_t navPoly_ = 0;
    Vec3 written_{};           // object position last written, to notice moves made by others

    bool hasDestination_ = false;
    Vec3 destination_{};
    std::uint64_t destinationPoly_ = 0;
    bool needsPlan_ = false;   // destination set (or agent moved) since its path was last planned
    bool pending_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    bool hasPath_ = false;
    PathStatus status_ = PathStatus::Complete;
    mutable float remaining_ = std::numeric_limits<float>::infinity();
    mutable bool remainingStale_ = false;  // the last step did not measure it: measure when asked
    Vec3 velocity_{};
};

}  // namespace rs
