// The physics and navigation step of the busy station against the bare libraries doing the
// same work in the same run. Ours: the full station, everything bought, plus 30 extra cars
// driving lanes and 30 look-at prompts within reach of the player's camera, each casting its
// ray every step; timed are the navigation and physics modules' steps and the prompts' rays.
// Bare: a Detour crowd on the same navigation mesh with as many agents going the same ways, and
// a Bullet collision world holding the same colliders, the agents' colliders moved with them,
// its trigger pairs tested for real overlap, and the same 30 rays.
#include "bench/BenchTable.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/StationBench.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/forecourt/PompayaBak.h"

namespace bench {

namespace {

// Thirty cars and thirty prompts set the load on both sides of the comparison. The measurement
// also uses these counts as its minimum for moving agents and for rays per step, so changing one
// changes the load and its check together.
constexpr int kCars = 30;
constexpr int kPrompts = 30;
constexpr float kStep = 0.02f;
// At 0.02 s a step this is 20 s of game time, and a lane car has to finish at least one lap within
// it or the run fails.
constexpr int kSteps = 1000;

btVector3 bt(rs::Vec3 v) { return {v.x, v.y, v.z}; }

// Our side of the comparison, ready to be timed once constructed. The lanes keep pointers to
// agents living in the station's world, so the station is declared first and destroyed last.
struct BusyStation {
    FullStation station{7};
    Lanes lanes;
    std::vector<rs::GameObject*> targets;
    rs::Vec3 eye, forward;

    BusyStation() {
        rs::World& world = station.world();
        // Comes first because it fails the run when there is no main camera, and the pointer from
        // Camera::main is used unchecked below.
        station.requireInWorld("physics and navigation");
        lanes.add(world, kCars);
        rs::Camera* camera = rs::Camera::main(world);
        eye = camera->object().position();
        forward = camera->object().forward();
        // A ring of small targets 2 m around the camera at eye height, each with its own prompt.
        for (int i = 0; i < kPrompts; ++i) {
            // Spreads the targets evenly, 12 degrees apart with 30 prompts: i = 0 lands at an
            // offset of (0, 0, 2) from the eye and i = 15 at (0, 0, -2).
            const float a = 2 * rs::kPi * static_cast<float>(i) / kPrompts;
            rs::GameObject& target = world.create("PromptTarget" + std::to_string(i));
            target.setPosition(eye + rs::Vec3{2 * std::sin(a), 0, 2 * std::cos(a)});
            target.add<rs::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
            rs::GameObject& canvas = world.create("PromptCanvas", &target);
            auto& prompt = target.add<game::PompayaBak>();
            prompt.obje = &target;
            prompt.uiCanvas = &canvas;
            prompt.PompayiAlUI = &canvas;
            targets.push_back(&target);
        }
        for (int i = 0; i < 50; ++i) world.frame(kStep);  // first-frame steps, paths planned
    }
};

// The same work on the bare libraries.
class BareScene {
public:
    // Copies the world as it stands at this moment. Agents must be added before colliders, because
    // addCollider looks through agentOf_ to decide which colliders travel with an agent.
    BareScene(rs::World& world, rs::Vec3 eye, rs::Vec3 forward) : eye_(bt(eye)), forward_(bt(forward)) {
        const dtNavMesh* mesh = world.system<rs::NavWorld>()->detourMesh();
        require(mesh != nullptr, "bare baseline: the station has no navigation mesh");
        query_.reset(dtAllocNavMeshQuery());
        query_->init(mesh, 2048);
        crowd_.reset(dtAllocCrowd());
        // Takes at most 256 agents with a radius of up to 2.5. Detour's init wants a non-const
        // mesh, hence the cast; the mesh still belongs to the station's NavWorld, so the world
        // must outlive this object.
        crowd_->init(256, 2.5f, const_cast<dtNavMesh*>(mesh));
        // Installed before any collider is added, since the broadphase can already form pairs
        // while an object is being inserted.
        collisions_.getBroadphase()->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);

        // Agents that stand still or have no destination are left out, so the crowd holds the ones
        // that were under way when the copy was made.
        for (rs::NavAgent* a : world.findAll<rs::NavAgent>())
            if (a->isLive() && a->hasDestination() && !a->isStopped()) addAgent(*a);
        for (rs::Collider* c : world.findAll<rs::Collider>())
            if (c->isLive()) addCollider(*c);
    }

    int agents() const { return static_cast<int>(agents_.size()); }
    int hits() const { return hits_; }
    int pairs() const { return pairs_; }

    // One step of the bare work: send arrived agents round again, advance the crowd, carry the
    // colliders along, test the trigger pairs, cast the rays. The colliders move after the crowd
    // update so that pairs and rays see this step's positions.
    void step() {
        for (Agent& a : agents_) {
            const dtCrowdAgent* ag = crowd_->getAgent(a.index);
            const float dx = ag->npos[0] - a.end[0], dz = ag->npos[2] - a.end[2];
            // Arrival is judged on the ground plane, within 0.5 m (0.25 is the square). An agent
            // 0.3 m off in x and 0.3 m off in z gives 0.18 and is sent back to its start.
            if (dx * dx + dz * dz < 0.25f) restart(a);
        }
        crowd_->update(kStep, nullptr);
        for (Mover& m : movers_) {
            const float* p = crowd_->getAgent(m.agent)->npos;
            // Keeps the collider's rotation and replaces its origin alone. The offset was taken
            // along world axes when the collider was added, so it does not turn with the agent.
            btTransform t = m.object->getWorldTransform();
            t.setOrigin(btVector3(p[0], p[1], p[2]) + m.offset);
            m.object->setWorldTransform(t);
            // The bounding box has to follow the new transform, otherwise the broadphase would
            // pair and ray-test the collider at its old place.
            collisions_.updateSingleAabb(m.object);
        }
        // Nothing here runs Bullet's full collision detection, so the pair list is brought up to
        // date by hand before it is read.
        collisions_.getBroadphase()->calculateOverlappingPairs(collisions_.getDispatcher());
        btOverlappingPairCache* cache = collisions_.getBroadphase()->getOverlappingPairCache();
        btBroadphasePair* all = cache->getOverlappingPairArrayPtr();
        for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
            auto* a = static_cast<btCollisionObject*>(all[i].m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(all[i].m_pProxy1->m_clientObject);
            btGjkEpaSolver2::sResults r;
            // The static casts hold because addCollider gives every object a box, sphere or
            // capsule, all of them convex shapes.
            auto* sa = static_cast<const btConvexShape*>(a->getCollisionShape());
            auto* sb = static_cast<const btConvexShape*>(b->getCollisionShape());
            const bool touching =
                btGjkEpaSolver2::Distance(sa, a->getWorldTransform(), sb, b->getWorldTransform(), btVector3(1, 0, 0), r)
                    ? r.distance < sa->getMargin() + sb->getMargin()
                    : true;
            // Adds 1 for a touching pair and 0 otherwise. The total runs over all steps, and the
            // measurement fails if it is still zero at the end.
            pairs_ += touching;
        }
        for (int i = 0; i < kPrompts; ++i) {
            // Every prompt casts the same ray, 3 m straight ahead from the eye. The cost of 30
            // rays is what matters here, not 30 different answers.
            const btVector3 to = eye_ + forward_ * 3;
            btCollisionWorld::ClosestRayResultCallback ray(eye_, to);
            collisions_.rayTest(eye_, to, ray);
            hits_ += ray.hasHit();
        }
    }

private:
    // A crowd slot with the two ends of its trip. The start is where the agent stood when the
    // scene was copied, and restart returns it there.
    struct Agent {
        int index = -1;
        float start[3], end[3];
    };
    // Ties a collider to the agent that carries it. The index names a crowd slot and must be kept
    // current when the agent is re-added.
    struct Mover {
        btCollisionObject* object;
        int agent;
        btVector3 offset;
    };
    // Lets a pair through when at least one side is a trigger. User indices are 1 for triggers and
    // 0 for solids, so solid with solid gives 0 | 0 = 0 and is dropped, while trigger with solid
    // gives 1 and stays.
    struct TriggerPairsOnly : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
            return (a->getUserIndex() | b->getUserIndex()) != 0;
        }
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    struct FreeCrowd {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };

    // Enters one of our agents into the crowd with its own size, speed and acceleration, then
    // sends it to the same destination.
    void addAgent(rs::NavAgent& a) {
        Agent entry;
        const rs::Vec3 p = a.object().position(), d = a.destination();
        entry.start[0] = p.x, entry.start[1] = p.y, entry.start[2] = p.z;
        entry.end[0] = d.x, entry.end[1] = d.y, entry.end[2] = d.z;
        // Zeroed first, so what is not set below stays off. The flags ask for turn anticipation
        // and path shortening but not for separation or obstacle avoidance, so these agents do not
        // steer around one another.
        dtCrowdAgentParams params{};
        params.radius = a.radius;
        params.height = a.height;
        params.maxAcceleration = a.acceleration;
        params.maxSpeed = a.speed;
        params.pathOptimizationRange = std::max(10.0f, a.radius * 30);
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        entry.index = crowd_->addAgent(entry.start, &params);
        // The crowd answers -1 when it has no free slot. Such an agent is not recorded, so its
        // colliders stay where they are and agents() does not count it.
        if (entry.index < 0) return;
        agentOf_.emplace_back(&a.object(), entry.index);
        agents_.push_back(entry);
        target(agents_.back());
    }

    void target(const Agent& a) {
        // Half extents of the search box: a destination may lie up to 2 m sideways and 4 m up or
        // down from the mesh. If no polygon is found, ref stays 0 and no move is requested.
        const float ext[3] = {2, 4, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        query_->findNearestPoly(a.end, ext, crowd_->getFilter(0), &ref, nearest);
        if (ref) crowd_->requestMoveTarget(a.index, ref, nearest);
    }

    // Puts an arrived agent back at its start by removing and re-adding it, which also drops its
    // old path.
    void restart(Agent& a) {
        // Copied by value, because the agent's slot is released on the next line and may be reused
        // by the add after it.
        const dtCrowdAgentParams params = crowd_->getAgent(a.index)->params;
        crowd_->removeAgent(a.index);
        const int index = crowd_->addAgent(a.start, &params);
        // The new slot may carry another number, so the colliders that followed the old one are
        // switched over before a.index changes.
        for (Mover& m : movers_)
            if (m.agent == a.index) m.agent = index;
        a.index = index;
        target(a);
    }

    // Builds the Bullet twin of one collider at its present world position. Kinds other than box,
    // sphere and capsule get no shape and are skipped.
    void addCollider(rs::Collider& c) {
        const rs::GameObject& o = c.object();
        const rs::Vec3 s = o.lossyScale();
        std::unique_ptr<btConvexShape> shape;
        // Bullet wants half extents, so a box of size 2 at scale 1 becomes 1, and the absolute
        // value keeps a mirrored scale from turning it negative. Its capsule height leaves out the
        // round ends: height 2 with radius 0.5 gives 1, and a capsule shorter than its two caps is
        // clamped to 0.
        if (auto* box = dynamic_cast<rs::BoxCollider*>(&c))
            shape = std::make_unique<btBoxShape>(btVector3(std::fabs(box->size.x * s.x), std::fabs(box->size.y * s.y),
                                                           std::fabs(box->size.z * s.z)) *
                                                 0.5f);
        else if (auto* sphere = dynamic_cast<rs::SphereCollider*>(&c))
            shape = std::make_unique<btSphereShape>(sphere->radius * std::max({s.x, s.y, s.z}));
        else if (auto* cap = dynamic_cast<rs::CapsuleCollider*>(&c))
            shape = std::make_unique<btCapsuleShape>(cap->radius, std::max(0.0f, cap->height - 2 * cap->radius));
        if (!shape) return;
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        const rs::Quat q = o.rotation();
        object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(c.worldCenter())));
        // Set before the object joins the collision world, because the pair filter reads it as
        // soon as pairs are formed.
        object->setUserIndex(c.isTrigger ? 1 : 0);
        collisions_.addCollisionObject(object.get());
        // Walks up from the collider's object through its parents, so a collider on a child of an
        // agent's object moves with that agent too. A collider with no agent above it gets no
        // Mover and stays put.
        for (const auto& [agentObject, index] : agentOf_)
            for (const rs::GameObject* p = &o; p; p = p->parent())
                if (p == agentObject) {
                    movers_.push_back({object.get(), index, bt(c.worldCenter() - agentObject->position())});
                    break;
                }
        shapes_.push_back(std::move(shape));
        // Moving the unique_ptr leaves the object at the same address, so the raw pointers in
        // movers_ and in the collision world remain valid.
        objects_.push_back(std::move(object));
    }

    btVector3 eye_, forward_;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;
    std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld collisions_{&dispatcher_, &broadphase_, &config_};
    TriggerPairsOnly filter_;
    std::vector<std::unique_ptr<btConvexShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<Agent> agents_;
    std::vector<std::pair<const rs::GameObject*, int>> agentOf_;
    std::vector<Mover> movers_;
    int hits_ = 0, pairs_ = 0;
};

}  // namespace

// Times our steps first and the bare ones second, in one process. The bare scene is copied before
// our timed steps run, so both sides set out from the same positions.
PhysicsNavFigures measurePhysicsNav() {
    BusyStation busy;
    rs::World& world = busy.station.world();
    auto* nav = world.system<rs::NavWorld>();
    auto* physics = world.system<rs::PhysicsWorld>();
    require(movingAgents(world) >= kCars, "physics and navigation: the lane cars are not moving");

    BareScene bare(world, busy.eye, busy.forward);
    require(bare.agents() >= kCars, "bare baseline: the crowd took fewer agents than ours drives");

    const std::uint64_t raysBefore = physics->rayCount();
    const int lapsBefore = busy.lanes.laps();
    world.setProfiling(true);
    for (int i = 0; i < kSteps; ++i) world.frame(kStep);
    world.setProfiling(false);
    // Seconds summed over the run become microseconds per step: 0.5 s over 1000 steps is 500 us.
    // The frame loop also runs the rest of the game, which is why module timers are read here and
    // not the wall clock.
    const double ours = (nav->profiledStepSeconds + physics->profiledStepSeconds + physics->raySeconds()) * 1e6 / kSteps;
    const std::uint64_t rays = physics->rayCount() - raysBefore;
    // With 30 prompts and 1000 steps at least 30000 rays must have been cast; fewer means that
    // some prompts were idle and our figure would look too cheap.
    require(rays >= static_cast<std::uint64_t>(kPrompts) * kSteps, "physics and navigation: the prompts cast " +
                                                                        std::to_string(rays) + " rays in " +
                                                                        std::to_string(kSteps) + " steps");
    require(busy.lanes.laps() > lapsBefore, "physics and navigation: no lane car finished a lap");
    require(movingAgents(world) >= kCars, "physics and navigation: a lane car was held up");

    const auto started = Clock::now();
    for (int i = 0; i < kSteps; ++i) bare.step();
    // msSince gives milliseconds, so 1e3 brings this to the same unit as our figure. The wall
    // clock will do here because the loop does nothing but the bare work.
    const double bareUs = msSince(started) * 1e3 / kSteps;
    require(bare.pairs() > 0 && bare.hits() > 0, "bare baseline: no trigger pair or ray hit, it measured nothing");

    PhysicsNavFigures f;
    f.oursUs = ours;
    f.bareUs = bareUs;
    f.agents = bare.agents();
    f.raysPerStep = static_cast<double>(rays) / kSteps;
    return f;
}

}  // namespace bench
