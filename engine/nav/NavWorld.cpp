// NavWorld over Recast (baking) and Detour (queries and the crowd that moves agents).
//
// Agents are in the Detour crowd only while they are being driven to a destination. An agent
// that stands (no destination, arrived, stopped, or its destination unreachable) is taken out of
// the crowd, so other agents can neither push it nor steer around it, and it cannot drift.
// Every destination is first searched with our own query: an unreachable one is never handed to
// the crowd, which would otherwise walk the agent to the nearest reachable point.
#include "engine/nav/NavWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"

namespace rs {
namespace {

// Bakes the scene's live surfaces and obstacles into a Detour mesh and drives agents over it. A
// bake gathers boxes, takes matching mesh data from memory or disk or else runs Recast, then loads
// the data, creates the query and crowd, and places the agents again. Each physics step re-places
// agents that were moved from outside, plans new destinations, updates the crowd once and copies
// its results back to the agents. Searches share two scratch buffers, so a result must be used
// before the next search. A driven agent's remaining distance is measured lazily from its crowd
// corridor, so settle() must run before that corridor changes or goes away.
constexpr unsigned short kWalkableFlag = 1;  // Detour skips polygons without flags
// Size of the search result buffer. A longer path is cut off here, and searchPolys() still counts
// it as complete.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxStraightCorners = 512;
constexpr int kQueryNodes = 8192;            // enough to search across a few hundred metres
constexpr int kInitialCrowdSize = 64;        // doubled whenever it fills up
constexpr float kMaxCrowdRadius = 3.0f;      // sizes the crowd's neighbour grid; larger agents still work
constexpr float kArriveDistance = 0.05f;
constexpr float kLengthSlack = 0.01f;  // metres a straight path may fall short of the straight line (rounding)
constexpr float kTurnMinSpeed = 0.05f;       // slower than this an agent keeps its heading
constexpr int kMaxGridCells = 4096;          // per side of the voxel grid
// Half extents, as Detour takes them: 2 m to each side and 4 m up and down.
const Vec3 kSnapExtents{2, 4, 2};
constexpr float kInfinity = std::numeric_limits<float>::infinity();

void toDt(Vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vec3 fromDt(const float* v) { return {v[0], v[1], v[2]}; }

std::string describe(Vec3 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return buf;
}

// Recast reports problems through its context; pass errors and warnings on to our log.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) log::error("Navigation bake: " + std::string(msg, static_cast<std::size_t>(len)));
        else if (category == RC_LOG_WARNING) log::warn("Navigation bake: " + std::string(msg, static_cast<std::size_t>(len)));
    }
};

// Recast and Detour objects come from the libraries' own allocators, so each type needs its
// matching free function instead of delete.
struct FreeHeightfield { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct FreeCompact { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct FreeContours { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct FreePolyMesh { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct FreeDetail { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };
struct FreeNavMesh { void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); } };
struct FreeQuery { void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); } };
struct FreeCrowd { void operator()(dtCrowd* p) const { dtFreeCrowd(p); } };

// Triangles handed to Recast.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    int vertCount() const { return static_cast<int>(verts.size() / 3); }
    int triCount() const { return static_cast<int>(tris.size() / 3); }
};

// Adds the box of `size` centred on `object`, its top corners raised by `raiseTop` metres.
// Triangles face outwards, which is what Recast's slope test reads.
void addBox(Geometry& g, const GameObject& object, Vec3 size, float raiseTop) {
    const Mat4 m = object.localToWorld();
    const Vec3 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    Vec3 corners[8];
    Vec3 centre{};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 6 is (-x,
        // +y, +z). The face table below relies on this numbering.
        Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        corners[i] = m.transformPoint(local);
        // Added after the transform, so the raise is straight up in the world even when the box is
        // rotated.
        if (i & 2) corners[i].y += raiseTop;
        centre += corners[i] * 0.125f;
    }
    const int base = g.vertCount();
    for (const Vec3& c : corners) g.verts.insert(g.verts.end(), {c.x, c.y, c.z});
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : kFaces) {
        const int tri[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& t : tri) {
            int a = t[0], b = t[1], c = t[2];
            Vec3 n = cross(corners[b] - corners[a], corners[c] - corners[a]);
            Vec3 mid = (corners[a] + corners[b] + corners[c]) / 3.0f;
            // Turns the triangle round when its normal points at the box's centre. Testing each
            // one, instead of relying on the table's order, also covers objects mirrored by a
            // negative scale.
            if (dot(n, mid - centre) < 0) std::swap(b, c);
            g.tris.insert(g.tris.end(), {base + a, base + b, base + c});
        }
    }
}

// A triangle shell is hollow to Recast: the ground inside it would stay walkable. So each
// obstacle also fills the voxel columns under its footprint, from its bottom to its raised top.
struct SolidBox {
    Mat4 toLocal;
    Vec3 half;
    float raiseTop;
    float min[3], max[3];  // world bounds, raise included
};

std::optional<SolidBox> solidBox(const GameObject& object, Vec3 size, float raiseTop) {
    const Vec3 scale = object.lossyScale();
    // A box flattened to nothing on some axis has no inverse transform. The caller then adds only
    // its triangles and no solid filling.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f || std::fabs(scale.z) < 1e-6f) return std::nullopt;
    SolidBox b{object.localToWorld().inverse(),
               {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f},
               raiseTop,
               {},
               {}};
    const Mat4 m = object.localToWorld();
    for (int k = 0; k < 3; ++k) {
        // Starts inside out, so the first corner sets both bounds.
        b.min[k] = std::numeric_limits<float>::max();
        b.max[k] = std::numeric_limits<float>::lowest();
    }
    for (int i = 0; i < 8; ++i) {
        Vec3 c = m.transformPoint({(i & 1) ? b.half.x : -b.half.x, (i & 2) ? b.half.y : -b.half.y,
                                   (i & 4) ? b.half.z : -b.half.z});
        const float v[3] = {c.x, c.y, c.z};
        for (int k = 0; k < 3; ++k) {
            b.min[k] = std::min(b.min[k], v[k]);
            b.max[k] = std::max(b.max[k], v[k]);
        }
    }
    // Only the upper bound moves, matching the raised top corners in addBox().
    b.max[1] += raiseTop;
    return b;
}

void fillSolid(rcContext& ctx, rcHeightfield& hf, const SolidBox& box, int mergeThreshold) {
    const float cs = hf.cs, ch = hf.ch;
    // The footprint in cells, cut to the grid. With 0.25 m cells, an edge 1.1 m from the grid's
    // corner falls in cell 4. If the box lies outside the grid the range is empty and the loops do
    // nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((box.min[0] - hf.bmin[0]) / cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((box.max[0] - hf.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((box.min[2] - hf.bmin[2]) / cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((box.max[2] - hf.bmin[2]) / cs)));
    // Along a vertical line the local position is a + y * up: clip y against each local slab.
    const Vec3 up = box.toLocal.transformDirection({0, 1, 0});
    const float u[3] = {up.x, up.y, up.z};
    const float h[3] = {box.half.x, box.half.y, box.half.z};
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const Vec3 a = box.toLocal.transformPoint(
                {hf.bmin[0] + (static_cast<float>(x) + 0.5f) * cs, 0, hf.bmin[2] + (static_cast<float>(z) + 0.5f) * cs});
            const float av[3] = {a.x, a.y, a.z};
            // Starts as the whole vertical line; each local axis cuts it down. An upright box with
            // half height 0.5 centred at y = 3 has a = -3 on the y axis, which gives (-0.5 + 3) =
            // 2.5 to (0.5 + 3) = 3.5.
            float lo = std::numeric_limits<float>::lowest(), hi = std::numeric_limits<float>::max();
            for (int k = 0; k < 3 && lo <= hi; ++k) {
                // The line runs parallel to this pair of faces, so dividing would blow up. It is
                // either between them all the way, which cuts nothing, or outside, which empties
                // the range and ends the loop.
                if (std::fabs(u[k]) < 1e-9f) {
                    if (std::fabs(av[k]) > h[k]) lo = 1, hi = 0;
                    continue;
                }
                float t0 = (-h[k] - av[k]) / u[k], t1 = (h[k] - av[k]) / u[k];
                if (t0 > t1) std::swap(t0, t1);
                lo = std::max(lo, t0);
                hi = std::min(hi, t1);
            }
            if (lo > hi) continue;
            hi += box.raiseTop;
            // Rounded outwards to whole cells and at least one cell high, within Recast's span
            // limits. With a floor at 0, cells 0.2 m high and a range from 2.5 to 5.5, the span
            // goes from cell 12 to cell 28.
            const int smin = std::clamp(static_cast<int>(std::floor((lo - hf.bmin[1]) / ch)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(static_cast<int>(std::ceil((hi - hf.bmin[1]) / ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), RC_NULL_AREA,
                      mergeThreshold);
        }
    }
}

// Brings an angle into (-180, 180], so a turn takes the short way round: 350 becomes -10 and -190
// becomes 170.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace

struct NavWorld::Impl {
    explicit Impl(const NavSettings& s) : settings(s) {
        // Accepts a polygon when at least one of its flag bits is set. Polygons that build() gave
        // no flags fail this test, which keeps them out of every search using this filter.
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
        polys.resize(kMaxPathPolys);
        straight.resize(kMaxStraightCorners * 3);
    }

    // Refers to the owning NavWorld's settings_, which must outlive this struct.
    const NavSettings& settings;
    // Destroyed in reverse: the crowd and query point into the mesh.
    std::unique_ptr<dtNavMesh, FreeNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    std::unique_ptr<dtCrowd, FreeCrowd> crowd;
    // Kept across bakes, so a crowd that has grown is created at its grown size the next time.
    int crowdCapacity = kInitialCrowdSize;
    int polygonCount = 0;
    bool everBaked = false;
    dtQueryFilter filter;
    std::vector<NavAgent*> agents;  // in joining order, which is the order they are stepped in
    // Scratch for searches, sized once.
    std::vector<dtPolyRef> polys;
    // Corner positions, three floats each. Both buffers are overwritten by later searches, so
    // callers read them straight away.
    std::vector<float> straight;

    // ---- queries ---------------------------------------------------------------------------

    dtPolyRef nearestPoly(Vec3 p, Vec3 extents, Vec3& out) const {
        if (!query) return 0;
        float c[3], e[3] = {std::fabs(extents.x), std::fabs(extents.y), std::fabs(extents.z)}, r[3];
        toDt(p, c);
        dtPolyRef ref = 0;
        // Detour can report success with no polygon when nothing lies in the search box, so the
        // reference is tested as well. `out` is written only on success.
        if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, r)) || !ref) return 0;
        out = fromDt(r);
        return ref;
    }

    // Searches the polygons from start to end into `polys`.
    NavAgent::PathStatus searchPolys(dtPolyRef startRef, Vec3 start, dtPolyRef endRef, Vec3 end, int& count) {
        count = 0;
        if (!query || !startRef || !endRef) return NavAgent::PathStatus::Invalid;
        float s[3], e[3];
        toDt(start, s);
        toDt(end, e);
        dtStatus st = query->findPath(startRef, endRef, s, e, &filter, polys.data(), &count, kMaxPathPolys);
        if (dtStatusFailed(st) || count == 0) return NavAgent::PathStatus::Invalid;
        // When the goal cannot be reached, Detour still returns a path to the closest polygon it
        // found. Only the last polygon tells whether the path really leads to the goal.
        if (polys[count - 1] == endRef) return NavAgent::PathStatus::Complete;
        // A path too long for the buffer still leads there; the crowd follows it in stages.
        if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) && !dtStatusDetail(st, DT_OUT_OF_NODES))
            return NavAgent::PathStatus::Complete;
        // Either the goal is on a separate part of the mesh or the search ran out of nodes before
        // reaching it. Callers treat both as unreachable.
        return NavAgent::PathStatus::Partial;
    }

    // Length of the straight path (string-pulled corners) through `path`, from start to end.
    float straightLength(Vec3 start, Vec3 end, const dtPolyRef* path, int count) {
        // No polygons means no path, and infinity never passes an arrival test.
        if (!query || count <= 0) return kInfinity;
        float s[3], e[3];
        toDt(start, s);
        toDt(end, e);
        int n = 0;
        if (dtStatusFailed(query->findStraightPath(s, e, path, count, straight.data(), nullptr, nullptr, &n,
                                                   kMaxStraightCorners, 0)) ||
            n == 0)
            return kInfinity;
        float length = 0;
        for (int i = 1; i < n; ++i) length += distance(fromDt(&straight[(i - 1) * 3]), fromDt(&straight[i * 3]));
        // A full buffer may have cut the path short, so the rest is counted as a straight line. If
        // the last corner already is the end, this adds 0.
        if (n == kMaxStraightCorners) length += distance(fromDt(&straight[(n - 1) * 3]), end);
        return length;
    }

    // ---- crowd membership --------------------------------------------------------------------

    dtCrowdAgentParams paramsFor(const NavAgent& a) const {
        dtCrowdAgentParams p{};
        // The lower limits keep odd scene values, such as a zero or negative radius, from reaching
        // the crowd.
        p.radius = std::max(0.01f, a.radius);
        p.height = std::max(0.1f, a.height);
        p.maxAcceleration = std::max(0.0f, a.acceleration);
        p.maxSpeed = std::max(0.0f, a.speed);
        // Six radii but at least 1 m: a radius of 0.5 looks 3 m around. Without avoidance the
        // range is 0, so no neighbours are gathered.
        p.collisionQueryRange = settings.avoidance ? std::max(1.0f, p.radius * 6) : 0.0f;
        p.pathOptimizationRange = std::max(10.0f, p.radius * 30);
        p.separationWeight = 0;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (settings.avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 0;
        p.queryFilterType = 0;
        p.userData = const_cast<NavAgent*>(&a);
        return p;
    }

    std::unique_ptr<dtCrowd, FreeCrowd> makeCrowd(int capacity) {
        std::unique_ptr<dtCrowd, FreeCrowd> c(dtAllocCrowd());
        if (!c || !c->init(capacity, kMaxCrowdRadius, mesh.get())) {
            log::error("Navigation: could not create a crowd of " + std::to_string(capacity) + " agents");
            return nullptr;
        }
        // A few samples only: avoidance, when on, should nudge agents, not stall them.
        dtObstacleAvoidanceParams ap = *c->getObstacleAvoidanceParams(0);
        // These settings go back into slot 0, the one paramsFor() selects with
        // obstacleAvoidanceType.
        ap.velBias = 0.5f;
        ap.adaptiveDivs = 5;
        ap.adaptiveRings = 2;
        ap.adaptiveDepth = 1;
        c->setObstacleAvoidanceParams(0, &ap);
        return c;
    }

    // Moves every driven agent into a crowd twice the size, keeping its move request.
    bool growCrowd() {
        // Remaining distances are read from the old crowd's corridors, so they must be measured
        // before those are replaced.
        settleAll();
        auto bigger = makeCrowd(crowdCapacity * 2);
        // Nothing has changed yet, so on failure the old crowd and the agents' slots stay valid.
        if (!bigger) return false;
        for (NavAgent* a : agents) {
            if (a->crowdIndex_ < 0) continue;
            const dtCrowdAgent* old = crowd->getAgent(a->crowdIndex_);
            const dtCrowdAgentParams p = paramsFor(*a);
            int idx = bigger->addAgent(old->npos, &p);
            // The new crowd knows no paths, so the move is requested again and the path is
            // searched anew from the agent's present place.
            if (idx >= 0 && old->targetState != DT_CROWDAGENT_TARGET_NONE) {
                float d[3];
                toDt(a->destination_, d);
                bigger->requestMoveTarget(idx, static_cast<dtPolyRef>(a->destinationPoly_), d);
            }
            a->crowdIndex_ = idx;
        }
        // The old crowd is freed only now, since the loop above still reads its agents.
        crowd = std::move(bigger);
        crowdCapacity *= 2;
        return true;
    }

    bool enterCrowd(NavAgent& a) {
        if (a.crowdIndex_ >= 0) return true;
        if (!crowd) return false;
        const dtCrowdAgentParams p = paramsFor(a);
        float pos[3];
        toDt(a.navPosition_, pos);
        int idx = crowd->addAgent(pos, &p);
        // A negative slot means the crowd is full. Growing from 64 to 128, for example, makes room
        // and the agent is added again. If that fails too, the slot stays negative and the agent
        // counts as not driven.
        if (idx < 0 && growCrowd()) idx = crowd->addAgent(pos, &p);
        a.crowdIndex_ = idx;
        return idx >= 0;
    }

    // Measures the remaining distance of a driven agent from its corridor as the crowd left it.
    // Called when it is asked for, and before anything changes the corridor.
    void settle(NavAgent& a) {
        if (!a.remainingStale_) return;
        // Cleared even when there is no corridor to measure; remaining_ then keeps its last value.
        a.remainingStale_ = false;
        if (!crowd || a.crowdIndex_ < 0) return;
        const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex_);
        // The corridor may end before the goal when the path was too long for one search. The
        // missing part is then added as a straight line, so the result can be less than the true
        // distance.
        const bool reachesGoal = ag->corridor.getLastPoly() == static_cast<dtPolyRef>(a.destinationPoly_);
        float left = straightLength(a.navPosition_, fromDt(ag->corridor.getTarget()), ag->corridor.getPath(),
                                    ag->corridor.getPathCount());
        if (!reachesGoal) left += distance(fromDt(ag->corridor.getTarget()), a.destination_);
        a.remaining_ = left;
    }
    void settleAll() {
        for (NavAgent* a : agents) settle(*a);
    }

    void leaveCrowd(NavAgent& a) {
        // Must come before removeAgent(), because the corridor it measures goes away with the
        // slot.
        settle(a);
        if (a.crowdIndex_ >= 0 && crowd) crowd->removeAgent(a.crowdIndex_);
        a.crowdIndex_ = -1;
    }

    // Picks up changes made to the component's fields while it is driven. The agent must hold a
    // crowd slot. The crowd is updated only when one of the four values differs.
    void syncParams(NavAgent& a) {
        const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex_);
        const dtCrowdAgentParams p = paramsFor(a);
        if (ag->params.radius != p.radius || ag->params.height != p.height || ag->params.maxSpeed != p.maxSpeed ||
            ag->params.maxAcceleration != p.maxAcceleration)
            crowd->updateAgentParameters(a.crowdIndex_, &p);
    }

    // ---- agent state -------------------------------------------------------------------------

    void hold(NavAgent& a) {
        leaveCrowd(a);
        a.velocity_ = {};
    }

    void clearPath(NavAgent& a) {
        a.hasDestination_ = false;
        a.needsPlan_ = false;
        a.pending_ = false;
        a.arrived_ = false;
        a.hasPath_ = false;
        a.status_ = NavAgent::PathStatus::Complete;
        a.remaining_ = kInfinity;
        // Cleared before hold(), which would otherwise measure the old corridor and overwrite the
        // infinity set above. stopped_ is left alone because it belongs to the component and not
        // to the path.
        a.remainingStale_ = false;
        hold(a);
    }

    // Ends the attempt but keeps the destination, so a later bake or warp can plan it again. As in
    // clearPath(), the stale flag must be cleared before hold().
    void unreachable(NavAgent& a, NavAgent::PathStatus status) {
        a.status_ = status;
        a.hasPath_ = false;
        a.pending_ = false;
        a.arrived_ = false;
        a.remaining_ = kInfinity;
        a.remainingStale_ = false;
        hold(a);
    }

    // The point on the ground under the object: its position without baseOffset, which
    // writePosition() adds back.
    Vec3 footOf(const NavAgent& a) const { return a.object().position() - Vec3{0, a.baseOffset, 0}; }

    void writePosition(NavAgent& a) {
        GameObject& o = a.object();
        o.setPosition(a.navPosition_ + Vec3{0, a.baseOffset, 0});
        a.written_ = o.position();  // read back: a parented object does not return exactly what was set
    }

    void turnTowardsVelocity(NavAgent& a, float dt) {
        const Vec3 v = a.velocity_;
        if (v.x * v.x + v.z * v.z < kTurnMinSpeed * kTurnMinSpeed || a.angularSpeed <= 0) return;
        GameObject& o = a.object();
        // Heading 0 faces +z and 90 faces +x, so x is the first argument of atan2.
        const float target = std::atan2(v.x, v.z) * kRadToDeg;
        const Vec3 f = o.forward();
        // An object facing straight up or down has no heading; taking the target's avoids a turn
        // from a meaningless angle.
        const float current = (f.x * f.x + f.z * f.z > 1e-8f) ? std::atan2(f.x, f.z) * kRadToDeg : target;
        const float step = a.angularSpeed * dt;
        // From 170 towards -170 the difference of -340 wraps to 20. At 120 degrees per second and
        // a 0.02 s step the agent turns 2.4, to 172.4.
        const float yaw = current + std::clamp(wrapDegrees(target - current), -step, step);
        // The rotation is rebuilt from the yaw alone, so any tilt the object had is lost.
        o.setRotation(Quat::angleAxis(yaw, {0, 1, 0}));
    }

    // Puts the agent on the mesh point nearest `foot`. `moved` tells a teleport (which ends a
    // reached destination) from a re-bake (which keeps it).
    bool place(NavAgent& a, Vec3 foot, bool moved) {
        // The old corridor starts from the old place, so the agent leaves the crowd before it is
        // put down elsewhere.
        hold(a);
        Vec3 p;
        dtPolyRef ref = nearestPoly(foot, kSnapExtents, p);
        if (!ref) {
            a.onMesh_ = false;
            // Recorded even on failure, so physicsStep() does not try again every step but only
            // once the object has been moved again.
            a.written_ = a.object().position();
            if (a.hasDestination_) unreachable(a, NavAgent::PathStatus::Invalid);
            if (!a.warnedOffMesh_) {
                a.warnedOffMesh_ = true;
                log::warn("NavAgent on " + a.object().path() + ": no navigation mesh near " + describe(foot) +
                          "; it stays put");
            }
            return false;
        }
        a.onMesh_ = true;
        a.navPosition_ = p;
        a.navPoly_ = ref;
        writePosition(a);
        if (a.hasDestination_) {
            // After a teleport, an agent that had arrived should not walk back, so its destination
            // is dropped. One still on its way is planned again from the new place.
            if (moved && a.arrived_) clearPath(a);
            else a.needsPlan_ = true;
        }
        return true;
    }

    // Searches the way to the destination; hands a reachable one to the crowd.
    void plan(NavAgent& a) {
        // Cleared first, so a failed search is not repeated on every step; it takes a new
        // destination, placement or bake to raise it again.
        a.needsPlan_ = false;
        if (!a.hasDestination_) return;
        a.arrived_ = false;
        int count = 0;
        const dtPolyRef goal = static_cast<dtPolyRef>(a.destinationPoly_);
        const NavAgent::PathStatus status =
            searchPolys(static_cast<dtPolyRef>(a.navPoly_), a.navPosition_, goal, a.destination_, count);
        if (status != NavAgent::PathStatus::Complete) {
            unreachable(a, status);
            return;
        }
        a.status_ = status;
        a.hasPath_ = true;
        if (a.stopped_) {
            a.pending_ = false;
            // A stopped agent has no corridor to measure later, so the length is taken now, while
            // polys still holds this search.
            a.remaining_ = straightLength(a.navPosition_, a.destination_, polys.data(), count);
            a.remainingStale_ = false;
            hold(a);
            return;
        }
        if (!enterCrowd(a)) {
            unreachable(a, NavAgent::PathStatus::Invalid);
            return;
        }
        float d[3];
        toDt(a.destination_, d);
        // The request below replaces the corridor. pending_ stays true until afterCrowd() sees
        // that the crowd has a valid path.
        settle(a);
        crowd->requestMoveTarget(a.crowdIndex_, goal, d);
    }

    void arrive(NavAgent& a) {
        a.arrived_ = true;
        // With a stopping distance of at most 5 cm the agent is put exactly on its destination.
        // With a larger one it stays where it is and keeps the measured remaining distance.
        if (a.stoppingDistance <= kArriveDistance) {
            a.navPosition_ = a.destination_;
            a.navPoly_ = a.destinationPoly_;
            a.remaining_ = 0;
            a.remainingStale_ = false;
        }
        hold(a);
    }

    // Reads back what the crowd did with a driven agent this step.
    void afterCrowd(NavAgent& a, float dt) {
        const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex_);
        // The crowd marks an agent invalid when it no longer finds it on the mesh; its position is
        // then not copied.
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
            unreachable(a, NavAgent::PathStatus::Invalid);
            return;
        }
        a.navPosition_ = fromDt(ag->npos);
        a.navPoly_ = ag->corridor.getFirstPoly();
        a.velocity_ = fromDt(ag->vel);
        switch (ag->targetState) {
            case DT_CROWDAGENT_TARGET_VALID: {
                a.pending_ = false;
                // The path's length is measured only when it may have arrived (the straight line
                // to the goal is no longer than the path) or when someone asks for it.
                const bool reachesGoal = ag->corridor.getLastPoly() == static_cast<dtPolyRef>(a.destinationPoly_);
                const float arriveWithin = std::max(a.stoppingDistance, kArriveDistance);
                // The straight line is a cheap first test, as a path cannot be shorter. With a
                // stopping distance of 0 the path is measured only within 0.05 + 0.01 = 0.06 m of
                // the goal.
                if (reachesGoal && distance(a.navPosition_, fromDt(ag->corridor.getTarget())) <= arriveWithin + kLengthSlack) {
                    // Set so that settle() really measures, using the position just read.
                    a.remainingStale_ = true;
                    settle(a);
                    if (a.remaining_ <= arriveWithin) arrive(a);
                } else {
                    a.remainingStale_ = true;
                }
                break;
            }
            case DT_CROWDAGENT_TARGET_FAILED:
            case DT_CROWDAGENT_TARGET_NONE:
                unreachable(a, NavAgent::PathStatus::Invalid);
                break;
            default:  // still searching; it moves along the part found so far
                break;
        }
        // Comes after the switch because arrive() may have moved navPosition_ onto the
        // destination. An agent that was just held has no velocity, so the turn below does nothing
        // for it.
        writePosition(a);
        turnTowardsVelocity(a, dt);
    }

    void dropMesh() {
        // The last chance to measure remaining distances, since the corridors go with the crowd.
        settleAll();
        for (NavAgent* a : agents) {
            a->crowdIndex_ = -1;
            a->onMesh_ = false;
            a->velocity_ = {};
        }
        // Freed in this order because the crowd and the query both point into the mesh.
        // Destinations are kept, so bake() can plan them on the new mesh.
        crowd.reset();
        query.reset();
        mesh.reset();
        polygonCount = 0;
    }

    bool build(World& world);
    // Takes the mesh data (dtAlloc'ed; the mesh frees it) and makes the query and the crowd.
    bool load(unsigned char* data, int dataSize, int polys);
    bool reused = false;  // the last build took the previous bake's mesh
};

// ---- baking ------------------------------------------------------------------------------------

namespace {

// Everything a bake reads, flattened: the same key gives the same mesh.
std::vector<float> bakeKey(const Geometry& ground, const Geometry& solid, const std::vector<SolidBox>& solids,
                           float groundTop, const NavSettings& s) {
    std::vector<float> key;
    key.reserve(ground.verts.size() + ground.tris.size() + solid.verts.size() + solid.tris.size() + solids.size() * 29 + 16);
    auto add = [&](const auto& values) {
        // Each list is preceded by its length, so values cannot slide from one list to the next:
        // {1, 2}, {3} gives 2 1 2 1 3, while {1}, {2, 3} gives 1 1 2 2 3.
        key.push_back(static_cast<float>(values.size()));
        for (auto v : values) key.push_back(static_cast<float>(v));
    };
    add(ground.verts);
    add(ground.tris);
    add(solid.verts);
    add(solid.tris);
    for (const SolidBox& b : solids) {
        key.insert(key.end(), b.toLocal.m, b.toLocal.m + 16);
        key.insert(key.end(), {b.half.x, b.half.y, b.half.z, b.raiseTop});
        key.insert(key.end(), b.min, b.min + 3);
        key.insert(key.end(), b.max, b.max + 3);
    }
    // A setting that starts to influence the mesh must be added here, or old meshes will be reused
    // for new values. Constants written into build() are not in the key either; changing one calls
    // for a new kCacheMagic, so that files on disk are refused.
    key.insert(key.end(), {groundTop, s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope});
    return key;
}

// The last mesh baked in this process. A scene reload (a language change, a night's sleep)
// loads the same boxes again, and the bake is most of a reload's time.
struct LastBake {
    std::vector<float> key;
    std::vector<unsigned char> data;
    int polygonCount = 0;
};
// One copy for the whole process, shared by its NavWorlds and not locked, so bakes must not run at
// the same time.
LastBake& lastBake() {
    static LastBake bake;
    return bake;
}

// The last bake on disk, for the next start: a header, the key, the polygon count, the data and
// its checksum. A file that is short, damaged, from another version or for other boxes is ignored.
constexpr char kCacheMagic[8] = {'R', 'S', 'N', 'A', 'V', 'M', '0', '1'};
constexpr const char* kCacheFile = "navmesh.cache";

std::uint64_t checksum(const std::vector<unsigned char>& data) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char b : data) h = (h ^ b) * 1099511628211ull;
    return h;
}

bool readCache(const std::string& dir, const std::vector<float>& key, LastBake& out) {
    if (dir.empty()) return false;
    std::FILE* f = std::fopen((std::filesystem::path(dir) / kCacheFile).string().c_str(), "rb");
    if (!f) return false;
    char magic[8] = {};
    std::uint64_t keySize = 0, dataSize = 0;
    std::int32_t polys = 0;
    // The chain stops at the first failed read. The stored key size must equal the wanted one
    // before anything is allocated from it.
    bool ok = std::fread(magic, 1, 8, f) == 8 && std::memcmp(magic, kCacheMagic, 8) == 0 &&
              std::fread(&keySize, sizeof keySize, 1, f) == 1 && keySize == key.size();
    std::vector<float> stored;
    if (ok) {
        stored.resize(key.size());
        // The whole key is compared and not a hash of it. The data size must be above 0 and below
        // 1 GiB before the buffer below is sized from it.
        ok = std::fread(stored.data(), sizeof(float), stored.size(), f) == stored.size() && stored == key &&
             std::fread(&polys, sizeof polys, 1, f) == 1 && std::fread(&dataSize, sizeof dataSize, 1, f) == 1 &&
             dataSize > 0 && dataSize < (std::uint64_t{1} << 30);
    }
    std::vector<unsigned char> data;
    if (ok) {
        data.resize(static_cast<std::size_t>(dataSize));
        std::uint64_t sum = 0;
        ok = std::fread(data.data(), 1, data.size(), f) == data.size() && std::fread(&sum, sizeof sum, 1, f) == 1 &&
             sum == checksum(data);
    }
    std::fclose(f);
    if (!ok) return false;
    // `out` is changed only here, after every check has passed, so a failed read leaves the
    // previous bake as it was.
    out.key = std::move(stored);
    out.data = std::move(data);
    out.polygonCount = polys;
    return true;
}

// Written to a temporary file and renamed, so a reader never sees half a file.
void writeCache(const std::string& dir, const LastBake& bake) {
    if (dir.empty()) return;
    const std::filesystem::path final = std::filesystem::path(dir) / kCacheFile;
    // The process id keeps two running copies of the program from writing to the same temporary
    // file.
    const std::filesystem::path temp = final.string() + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.string().c_str(), "wb");
    if (!f) return;
    const std::uint64_t keySize = bake.key.size(), dataSize = bake.data.size();
    const std::int32_t polys = bake.polygonCount;
    bool ok = std::fwrite(kCacheMagic, 1, 8, f) == 8 && std::fwrite(&keySize, sizeof keySize, 1, f) == 1 &&
              std::fwrite(bake.key.data(), sizeof(float), bake.key.size(), f) == bake.key.size() &&
              std::fwrite(&polys, sizeof polys, 1, f) == 1 && std::fwrite(&dataSize, sizeof dataSize, 1, f) == 1 &&
              std::fwrite(bake.data.data(), 1, bake.data.size(), f) == bake.data.size();
    const std::uint64_t sum = checksum(bake.data);
    ok = std::fwrite(&sum, sizeof sum, 1, f) == 1 && ok;
    // fclose() stands before `ok` so that it runs even after a failed write. Its result counts,
    // because buffered data may reach the disk only now.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, final, ec);
    // Failure is silent: without the file the next start simply bakes again.
    if (!ok || ec) std::filesystem::remove(temp, ec);
}

}  // namespace

bool NavWorld::Impl::build(World& world) {
    Geometry ground, solid;
    std::vector<SolidBox> solids;
    // bestArea starts below zero so that even a surface of area 0 sets groundTop.
    float bestArea = -1, groundTop = 0;
    for (NavSurface* s : world.findAll<NavSurface>()) {
        if (!s->isLive()) continue;
        const GameObject& o = s->object();
        addBox(ground, o, s->size, 0);
        const Vec3 scale = o.lossyScale();
        const float area = std::fabs(s->size.x * scale.x * s->size.z * scale.z);
        // The live surface with the largest footprint counts as the main ground: 20 x 20 m beats 5
        // x 5 m. On a tie the first one found stays.
        if (area > bestArea) {
            bestArea = area;
            groundTop = o.transformPoint({0, std::fabs(s->size.y) * 0.5f, 0}).y;
        }
    }
    for (NavObstacle* ob : world.findAll<NavObstacle>()) {
        if (!ob->isLive()) continue;
        // The raise makes even a flat obstacle as tall as an agent. Its triangles and its filling
        // use the same value, so their tops agree.
        addBox(solid, ob->object(), ob->size, settings.agentHeight);
        if (auto b = solidBox(ob->object(), ob->size, settings.agentHeight)) solids.push_back(*b);
    }
    if (ground.tris.empty()) return false;

    std::vector<float> key = bakeKey(ground, solid, solids, groundTop, settings);
    LastBake& last = lastBake();
    // Memory is tried first, then the disk. readCache() replaces `last` only on a full match, so
    // the comparison below serves both.
    if (key != last.key) readCache(world.engine().cacheDir, key, last);
    if (key == last.key && !last.data.empty()) {
        // load() passes its buffer to the mesh, which frees it through Detour. It gets a copy, so
        // the remembered bytes stay for the next bake.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(last.data.size()), DT_ALLOC_PERM));
        if (!copy) return false;
        std::memcpy(copy, last.data.data(), last.data.size());
        reused = true;
        if (load(copy, static_cast<int>(last.data.size()), last.polygonCount)) return true;
        last = LastBake{};  // not a mesh after all: bake afresh
    }
    reused = false;

    const float cs = std::max(0.01f, settings.cellSize);
    const float ch = std::max(0.01f, settings.cellHeight);
    float bmin[3], bmax[3];
    rcCalcBounds(ground.verts.data(), ground.vertCount(), bmin, bmax);
    // Obstacles may reach beyond the ground or above it, so they widen the grid too.
    if (!solid.verts.empty()) {
        float smin[3], smax[3];
        rcCalcBounds(solid.verts.data(), solid.vertCount(), smin, smax);
        for (int i = 0; i < 3; ++i) {
            bmin[i] = std::min(bmin[i], smin[i]);
            bmax[i] = std::max(bmax[i], smax[i]);
        }
    }
    for (int i : {0, 2}) {
        bmin[i] -= cs;
        bmax[i] += cs;
    }
    // Recast rounds surface heights up to whole cells above the grid's floor. Lining that floor
    // up just below the main ground makes agents stand on it exactly instead of up to a cell high.
    const float cellsBelow = std::ceil((groundTop - bmin[1]) / ch) + 1;
    // With the ground at 0.1, the lowest point at -0.15 and cells of 0.2, cellsBelow is 2 + 1 = 3
    // and the floor becomes 0.1 - 0.6 + 0.002 = -0.498. The ground then lies 2.99 cells up, which
    // rounds to 3, only 2 mm above its true height. Without the small offset, rounding error could
    // push it up a whole cell.
    bmin[1] = groundTop - cellsBelow * ch + 0.01f * ch;
    bmax[1] += ch;

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = settings.maxSlope;
    // Height and radius round up and climb rounds down, so the grid never promises more room or a
    // higher step than the settings allow. With 0.2 m cells a radius of 0.5 becomes 3 cells, and a
    // climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 9;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cs * 6;
    cfg.detailSampleMaxError = ch;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Checked before the heightfield is allocated, since memory grows with both sides. At 0.2 m
    // per cell the limit is about 819 m per side.
    if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells) {
        log::error("Navigation bake: the walkable area is too large (" + std::to_string(int(bmax[0] - bmin[0])) + " x " +
                   std::to_string(int(bmax[2] - bmin[2])) + " m)");
        return false;
    }

    RecastLog ctx;
    std::unique_ptr<rcHeightfield, FreeHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    // All triangles start as not walkable; the call below marks those whose slope is within the
    // limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ground.triCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, ground.verts.data(), ground.vertCount(), ground.tris.data(),
                            ground.triCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, ground.verts.data(), ground.vertCount(), ground.tris.data(), areas.data(),
                              ground.triCount(), *hf, cfg.walkableClimb))
        return false;
    // Obstacles go in last: where a solid span merges with the ground the merged top is the
    // obstacle's, and only a span added last keeps its own (unwalkable) area there.
    if (!solid.tris.empty()) {
        std::vector<unsigned char> none(static_cast<std::size_t>(solid.triCount()), RC_NULL_AREA);
        if (!rcRasterizeTriangles(&ctx, solid.verts.data(), solid.vertCount(), solid.tris.data(), none.data(),
                                  solid.triCount(), *hf, cfg.walkableClimb))
            return false;
        for (const SolidBox& b : solids) fillSolid(ctx, *hf, b, cfg.walkableClimb);
    }
    // The first filter can make low steps walkable again, so the two that take away ledges and
    // places without headroom must follow it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return false;
    hf.reset();
    // Pulls the walkable area back from its edges by the agent's radius. The mesh then describes
    // where an agent's centre may be, and searches need not look at its width.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // The regions are grown from this distance field, so it must be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    std::unique_ptr<rcContourSet, FreeContours> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
    std::unique_ptr<rcPolyMesh, FreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
    std::unique_ptr<rcPolyMeshDetail, FreeDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    // Returns before the cache is touched, so an empty result is never remembered.
    if (pmesh->npolys == 0) return false;
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_NULL_AREA ? 0 : kWalkableFlag;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in metres, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        log::error("Navigation bake: could not build the navigation mesh data");
        return false;
    }
    // Remembered before load(), which gives `data` away to the mesh.
    last.key.swap(key);
    last.data.assign(data, data + dataSize);
    last.polygonCount = pmesh->npolys;
    writeCache(world.engine().cacheDir, last);
    return load(data, dataSize, pmesh->npolys);
}

bool NavWorld::Impl::load(unsigned char* data, int dataSize, int polys) {
    mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA a successful init makes the mesh the owner of `data`; on failure it
    // is freed here. Either way the caller must not use or free it after this call.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        mesh.reset();
        log::error("Navigation bake: could not load the navigation mesh");
        return false;
    }
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
        log::error("Navigation bake: could not create the mesh query");
        dropMesh();
        return false;
    }
    crowd = makeCrowd(crowdCapacity);
    if (!crowd) {
        dropMesh();
        return false;
    }
    polygonCount = polys;
    return true;
}

// ---- NavWorld ----------------------------------------------------------------------------------

NavWorld::NavWorld(World& world, NavSettings settings)
    : world_(world), settings_(settings), impl_(std::make_unique<Impl>(settings_)) {}

NavWorld::~NavWorld() {
    // Agents may outlive this world, so they keep a measured distance. With nav_ cleared, their
    // destructors do not call back into it.
    impl_->settleAll();
    for (NavAgent* a : impl_->agents) {
        a->nav_ = nullptr;
        a->crowdIndex_ = -1;
        a->onMesh_ = false;
    }
}

bool NavWorld::hasMesh() const { return impl_->mesh != nullptr; }
int NavWorld::polygonCount() const { return impl_->polygonCount; }

void NavWorld::sceneLoaded() { bake(); }

const dtNavMesh* NavWorld::detourMesh() const { return impl_->mesh.get(); }

bool NavWorld::bake() {
    Impl& m = *impl_;
    const auto started = std::chrono::steady_clock::now();
    m.dropMesh();
    // Set even if the bake fails: from now on setDestination() requires an agent on the mesh
    // instead of storing raw targets.
    m.everBaked = true;
    const bool ok = m.build(world_);
    if (!ok) {
        // build() can stop halfway, so whatever it loaded is dropped.
        m.dropMesh();
        log::warn("Navigation: nothing walkable in the scene; agents stay put");
    } else {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        char line[160];
        std::snprintf(line, sizeof line, "Navigation mesh baked: %d polygons in %.1f ms%s", m.polygonCount, ms,
                      m.reused ? " (the same boxes as the last bake: its mesh kept)" : "");
        log::info(line);
    }
    for (NavAgent* a : m.agents) {
        if (!ok) {
            a->written_ = a->object().position();
            if (a->hasDestination_) m.unreachable(*a, NavAgent::PathStatus::Invalid);
            continue;
        }
        if (a->hasDestination_) {
            Vec3 snapped;
            // Polygon references belong to one mesh, so each destination is looked up again. If
            // none is near, the reference becomes 0 and the next plan() reports the path as
            // invalid.
            dtPolyRef ref = m.nearestPoly(a->destination_, kSnapExtents, snapped);
            a->destinationPoly_ = ref;
            if (ref) a->destination_ = snapped;
        }
        // Passing false keeps destinations already reached; they are planned again on the new
        // mesh.
        m.place(*a, m.footOf(*a), false);
    }
    return ok;
}

void NavWorld::physicsStep(float dt) {
    Impl& m = *impl_;
    if (!m.crowd) return;
    // The first pass finishes all placing and planning, so that the crowd update handles the new
    // requests in this same step. An object counts as moved from outside once it is more than 1 mm
    // (squared: 1e-6) from where it was last written.
    for (NavAgent* a : m.agents) {
        // Someone else moved the object: the agent goes where it was put.
        if ((a->object().position() - a->written_).lengthSquared() > 1e-6f) m.place(*a, m.footOf(*a), true);
        if (!a->onMesh_) continue;
        if (a->crowdIndex_ >= 0) m.syncParams(*a);
        if (a->needsPlan_) m.plan(*a);
    }
    m.crowd->update(dt, nullptr);
    for (NavAgent* a : m.agents)
        if (a->crowdIndex_ >= 0) m.afterCrowd(*a, dt);
}

std::optional<Vec3> NavWorld::nearestPoint(Vec3 p, Vec3 extents) const {
    Vec3 out;
    if (!impl_->nearestPoly(p, extents, out)) return std::nullopt;
    return out;
}

std::vector<Vec3> NavWorld::findPath(Vec3 from, Vec3 to) const {
    Impl& m = *impl_;
    Vec3 a, b;
    dtPolyRef ra = m.nearestPoly(from, kSnapExtents, a);
    dtPolyRef rb = m.nearestPoly(to, kSnapExtents, b);
    int count = 0;
    // Only complete paths are returned; an unreachable target gives an empty list. The corners
    // start and end on the snapped points, not on the raw arguments.
    if (!ra || !rb || m.searchPolys(ra, a, rb, b, count) != NavAgent::PathStatus::Complete) return {};
    float s[3], e[3];
    toDt(a, s);
    toDt(b, e);
    int n = 0;
    if (dtStatusFailed(m.query->findStraightPath(s, e, m.polys.data(), count, m.straight.data(), nullptr, nullptr, &n,
                                                 kMaxStraightCorners, 0)))
        return {};
    std::vector<Vec3> corners;
    corners.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) corners.push_back(fromDt(&m.straight[i * 3]));
    return corners;
}

// ---- agents ------------------------------------------------------------------------------------

void NavWorld::settle(const NavAgent& a) const { impl_->settle(const_cast<NavAgent&>(a)); }

float NavWorld::remainingAtLeast(const NavAgent& a) const {
    const Impl& m = *impl_;
    // 0 claims nothing, so the caller falls back to the exact distance.
    if (!a.remainingStale_ || !m.crowd || a.crowdIndex_ < 0) return 0;
    // The path runs from the agent to the corridor's end (and on, straight, to the destination):
    // never shorter than the straight lines between those points.
    const dtCrowdAgent* ag = m.crowd->getAgent(a.crowdIndex_);
    const Vec3 target = fromDt(ag->corridor.getTarget());
    float bound = distance(a.navPosition_, target);
    if (ag->corridor.getLastPoly() != static_cast<dtPolyRef>(a.destinationPoly_)) bound += distance(target, a.destination_);
    // The slack absorbs rounding: a straight line of 5 m gives a bound of 4.99.
    return bound - kLengthSlack;
}

void NavWorld::join(NavAgent& a) {
    Impl& m = *impl_;
    if (a.nav_ == this) return;
    m.agents.push_back(&a);
    a.nav_ = this;
    a.crowdIndex_ = -1;
    // The slot was set to -1 just before, so this resets the path without touching the crowd. It
    // also drops any destination left from an earlier stay.
    m.clearPath(a);
    if (m.mesh) {
        m.place(a, m.footOf(a), false);
    } else {
        a.onMesh_ = false;
        a.written_ = a.object().position();
    }
}

void NavWorld::leave(NavAgent& a) {
    Impl& m = *impl_;
    if (a.nav_ != this) return;
    // Leaves the crowd while the agent still has its slot. Erasing it from the list afterwards
    // keeps the stepping order of the others.
    m.clearPath(a);
    m.agents.erase(std::remove(m.agents.begin(), m.agents.end(), &a), m.agents.end());
    a.nav_ = nullptr;
    a.onMesh_ = false;
}

bool NavWorld::setDestination(NavAgent& a, Vec3 target) {
    Impl& m = *impl_;
    dtPolyRef ref = 0;
    Vec3 snapped = target;
    // Before the first bake there is no mesh to snap to: the raw target is kept with reference 0,
    // and bake() snaps it later.
    if (m.everBaked) {
        if (!a.onMesh_) return false;
        ref = m.nearestPoly(target, kSnapExtents, snapped);
        if (!ref) return false;
    }
    a.hasDestination_ = true;
    a.destination_ = snapped;
    a.destinationPoly_ = ref;
    // The search itself waits for the next physics step, so several calls in between cost one
    // search. An agent already moving stays on its old path until then.
    a.needsPlan_ = true;
    a.pending_ = true;
    a.arrived_ = false;
    return true;
}

void NavWorld::setStopped(NavAgent& a, bool stopped) {
    Impl& m = *impl_;
    a.stopped_ = stopped;
    if (stopped) {
        // Pulled out mid-search: plan again, as a standing agent, so pathPending still ends.
        if (a.crowdIndex_ >= 0 && a.pending_) a.needsPlan_ = true;
        m.hold(a);
        return;
    }
    // Nothing to resume here: without a destination, path or mesh there is no way to go, an
    // arrived agent stays, and one waiting for a plan is picked up by the next physicsStep().
    if (!a.hasDestination_ || a.needsPlan_ || a.arrived_ || !a.hasPath_ || !a.onMesh_) return;
    if (!m.enterCrowd(a)) {
        m.unreachable(a, NavAgent::PathStatus::Invalid);
        return;
    }
    float d[3];
    toDt(a.destination_, d);
    m.settle(a);
    // Leaving the crowd discarded the corridor, so the path is requested afresh from where the
    // agent stands.
    m.crowd->requestMoveTarget(a.crowdIndex_, static_cast<dtPolyRef>(a.destinationPoly_), d);
}

bool NavWorld::warp(NavAgent& a, Vec3 p) {
    Impl& m = *impl_;
    Vec3 snapped;
    // Tested first so that a failed warp leaves the agent untouched; place() would already have
    // taken it out of the crowd. place() then does the snapping again from the raw point.
    if (!m.nearestPoly(p, kSnapExtents, snapped)) return false;
    return m.place(a, p, true);
}

}  // namespace rs
