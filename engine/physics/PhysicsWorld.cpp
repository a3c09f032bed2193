// PhysicsWorld over Bullet. Every live collider has a Bullet collision object placed from its
// object at each step; the first collider of a free rigid body is represented by that body's
// btRigidBody instead. The broadphase keeps only the pairs we need (anything against a trigger,
// anything against a free body); trigger pairs never reach Bullet's solver and are tested here
// after the step for real overlap. Rays are answered from the broadphase with exact analytic
// tests against our three primitive shapes, so a hit at exactly the ray's length is reliable.
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace rs {

namespace {

// Bits kept in each Bullet object's user index, read by the pair filter and the near callback.
constexpr int kTriggerBit = 1;
constexpr int kFreeBodyBit = 2;

constexpr float kMinExtent = 1e-4f;     // metres; degenerate shapes are kept this thin
constexpr float kMoveSkin = 0.01f;      // metres a moved capsule stays away from what it touches
constexpr int kMoveIterations = 4;      // slide planes a single move may follow
constexpr float kTeleportEpsilon = 1e-4f;

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 toRs(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat toRs(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
Vec3 absVec(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

namespace physics_detail {

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    Collider::Shape kind = Collider::Shape::Box;
    std::unique_ptr<btCollisionObject> follower;  // in the world unless a free body carries it
    std::unique_ptr<btConvexInternalShape> shape;
    // Box: half extents. Sphere: radius in x. Capsule: radius in x, half the straight part in y.
    Vec3 dims{-1, -1, -1};
    bool trigger = false;
    BodyEntry* drivenBy = nullptr;     // the free body whose shape this collider is
    GameObject* bodyObject = nullptr;  // object of the nearest rigid body on this object or above
    GameObject* parentSeen = nullptr;  // parent when bodyObject was found
    // What the last placement read, so a still collider costs no transform work.
    std::uint64_t poseStamp = 0;  // the object's poseStamp()
    Vec3 scaleSeen{1, 1, 1};      // its lossy scale
    Vec3 centerSeen{};            // the collider's centre field
    // The trigger round in which it last moved or changed shape, kind or hierarchy: a trigger
    // pair is tested again only when one side did; otherwise last round's answer stands.
    std::uint64_t changedRound = 0;

    btCollisionObject* bulletObject() const;
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;  // only while free
    ColliderEntry* shapeFrom = nullptr;
    float massUsed = 0;
    Vec3 lastPosition{};  // the pose last written to the object, to notice teleports
    Quat lastRotation{};
};

btCollisionObject* ColliderEntry::bulletObject() const {
    if (drivenBy && drivenBy->body) return drivenBy->body.get();
    return follower.get();
}

}  // namespace physics_detail

using physics_detail::BodyEntry;
using physics_detail::ColliderEntry;

namespace {

ColliderEntry* entryOf(const btCollisionObject* o) { return static_cast<ColliderEntry*>(o->getUserPointer()); }

GameObject* nearestBodyObject(GameObject& o) {
    for (GameObject* p = &o; p; p = p->parent())
        if (p->get<Rigidbody>()) return p;
    return nullptr;
}

bool isAncestorOrSelf(const GameObject* ancestor, const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Colliders that belong together (one object, one hierarchy line, one rigid body) never see
// each other: a car's front zone must not report the car's own body.
bool related(const GameObject& a, const GameObject* bodyA, const ColliderEntry& b) {
    const GameObject& ob = b.collider->object();
    if (bodyA && bodyA == b.bodyObject) return true;
    return isAncestorOrSelf(&ob, a) || isAncestorOrSelf(&a, ob);
}

bool related(const ColliderEntry& a, const ColliderEntry& b) { return related(a.collider->object(), a.bodyObject, b); }

Vec3 dimsOf(const Collider& c, Vec3 lossyScale) {
    Vec3 s = absVec(lossyScale);
    switch (c.shape()) {
        case Collider::Shape::Box: {
            Vec3 h = absVec(Vec3::scale(static_cast<const BoxCollider&>(c).size, s)) * 0.5f;
            return {std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), std::max(h.z, kMinExtent)};
        }
        case Collider::Shape::Sphere: {
            float r = std::fabs(static_cast<const SphereCollider&>(c).radius) * std::max({s.x, s.y, s.z});
            return {std::max(r, kMinExtent), 0, 0};
        }
        case Collider::Shape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            float r = std::max(std::fabs(cap.radius) * std::max(s.x, s.z), kMinExtent);
            float h = std::max(std::fabs(cap.height) * s.y, 2 * r);
            return {r, h * 0.5f - r, 0};
        }
    }
    return {kMinExtent, kMinExtent, kMinExtent};
}

std::unique_ptr<btConvexInternalShape> makeShape(Collider::Shape kind, Vec3 d) {
    switch (kind) {
        case Collider::Shape::Box: return std::make_unique<btBoxShape>(toBt(d));  // keeps a safe margin
        case Collider::Shape::Sphere: return std::make_unique<btSphereShape>(d.x);
        case Collider::Shape::Capsule: return std::make_unique<btCapsuleShape>(d.x, 2 * d.y);
    }
    return std::make_unique<btSphereShape>(kMinExtent);
}

// Pose of a collider's shape centre from its object's world transform.
btTransform shapePose(const Collider& c, Vec3 position, Quat rotation, Vec3 lossyScale) {
    Vec3 offset = rotation.rotate(Vec3::scale(lossyScale, c.center));
    return btTransform(toBt(rotation), toBt(position + offset));
}

// How far ahead, in half-sizes, a moving collider's broadphase box reaches along its motion.
constexpr btScalar kBoundsLead = 0.25f;

// Keeps only the broadphase pairs something reads: trigger pairs (tested after the step) and
// pairs with a free body (for the solver). Hundreds of still colliders never pair with each other.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        if (!a->getUserPointer() || !b->getUserPointer()) return false;
        return ((a->getUserIndex() | b->getUserIndex()) & (kTriggerBit | kFreeBodyBit)) != 0;
    }
};

// The solver's narrow phase: trigger pairs and related colliders make no contacts.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    ColliderEntry* ea = entryOf(a);
    ColliderEntry* eb = entryOf(b);
    bool skip = !ea || !eb || ((a->getUserIndex() | b->getUserIndex()) & kTriggerBit) || related(*ea, *eb);
    if (skip) {
        if (pair.m_algorithm) {  // drop contacts left from before the pair stopped counting
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < 0) hit = true;
        return 0;
    }
};

// The first solid collider a probe overlaps, leaving out one object's hierarchy if asked.
struct SolidOverlapCallback : PenetrationCallback {
    const GameObject* except = nullptr;
    Collider* first = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        ColliderEntry* e = entryOf(o);
        return !hit && e && !e->trigger && !(except && related(*except, nullptr, *e));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (hit || cp.getDistance() >= 0) return 0;
        hit = true;
        for (const btCollisionObjectWrapper* w : {a, b})
            if (ColliderEntry* e = entryOf(w->getCollisionObject())) first = e->collider;
        return 0;
    }
};

// A capsule sweep that ignores zones and the capsule's own hierarchy (if it has one).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const GameObject* self;
    const GameObject* selfBody;

    SweepCallback(const btVector3& from, const btVector3& to, const GameObject* selfObject, const GameObject* body)
        : ClosestConvexResultCallback(from, to), self(selfObject), selfBody(body) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        ColliderEntry* e = entryOf(o);
        return e && !e->trigger && !(self && related(*self, selfBody, *e));
    }
    // A contact whose normal does not face the move is one the capsule is leaving (something that
    // appeared on top of it): it never holds the capsule in place.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// ---- exact ray tests in a shape's own frame (origin outside the shape; entry point only) ----

bool rayBox(const btVector3& o, const btVector3& d, const Vec3& h, float& t, btVector3& n) {
    const float half[3] = {h.x, h.y, h.z};
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0) return false;  // origin inside, or the box is behind
    t = tNear;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool raySphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t, btVector3& n) {
    btVector3 oc = o - c;
    float b = oc.dot(d);
    float cc = oc.dot(oc) - r * r;
    if (cc < 0) return false;  // origin inside
    float disc = b * b - cc;
    if (disc < 0) return false;
    float hitT = -b - std::sqrt(disc);
    if (hitT < 0) return false;
    t = hitT;
    n = (o + d * hitT - c) / r;
    return true;
}

bool rayCapsule(const btVector3& o, const btVector3& d, float r, float halfLine, float& t, btVector3& n) {
    // Inside when nearer than r to the core segment.
    btVector3 nearest(0, std::clamp(o.y(), -halfLine, halfLine), 0);
    if ((o - nearest).length2() < r * r) return false;
    bool found = false;
    float bestT = 0;
    btVector3 bestN;
    auto consider = [&](float candidateT, const btVector3& candidateN) {
        if (found && candidateT >= bestT) return;
        found = true;
        bestT = candidateT;
        bestN = candidateN;
    };
    float tc;
    btVector3 nc;
    if (raySphere(o, d, btVector3(0, halfLine, 0), r, tc, nc)) consider(tc, nc);
    if (raySphere(o, d, btVector3(0, -halfLine, 0), r, tc, nc)) consider(tc, nc);
    float a = d.x() * d.x() + d.z() * d.z();
    if (a > 1e-12f) {  // the straight part; its flat ends lie inside the caps
        float b = o.x() * d.x() + o.z() * d.z();
        float c = o.x() * o.x() + o.z() * o.z() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0) {
            float hitT = (-b - std::sqrt(disc)) / a;
            float y = o.y() + d.y() * hitT;
            if (hitT >= 0 && y >= -halfLine && y <= halfLine)
                consider(hitT, btVector3(o.x() + d.x() * hitT, 0, o.z() + d.z() * hitT) / r);
        }
    }
    if (!found) return false;
    t = bestT;
    n = bestN;
    return true;
}

struct RayCollector : btBroadphaseRayCallback {
    btVector3 from, dir;
    float maxDistance;
    const ColliderEntry* best = nullptr;
    float bestT = 0;
    btVector3 bestNormal{0, 0, 0};

    RayCollector(const btVector3& origin, const btVector3& unitDir, float maxDist, const btVector3& to)
        : from(origin), dir(unitDir), maxDistance(maxDist) {
        m_rayDirectionInverse[0] = dir[0] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[0];
        m_rayDirectionInverse[1] = dir[1] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[1];
        m_rayDirectionInverse[2] = dir[2] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[2];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ColliderEntry* e = entryOf(o);
        if (!e || e->collider->ignoreRaycast) return true;
        const btTransform& tr = o->getWorldTransform();
        const btMatrix3x3& basis = tr.getBasis();
        btVector3 lo = (from - tr.getOrigin()) * basis;  // row vector times basis: the inverse rotation
        btVector3 ld = dir * basis;
        float t = 0;
        btVector3 n;
        bool hit = false;
        switch (e->kind) {
            case Collider::Shape::Box: hit = rayBox(lo, ld, e->dims, t, n); break;
            case Collider::Shape::Sphere: hit = raySphere(lo, ld, btVector3(0, 0, 0), e->dims.x, t, n); break;
            case Collider::Shape::Capsule: hit = rayCapsule(lo, ld, e->dims.x, e->dims.y, t, n); break;
        }
        if (!hit || t > maxDistance) return true;
        if (!best || t < bestT || (t == bestT && e->serial < best->serial)) {
            best = e;
            bestT = t;
            bestNormal = basis * n;
        }
        return true;
    }
};

struct TriggerPair {
    std::uint64_t zoneSerial, otherSerial;
    Collider* zone;
    Collider* other;
    bool operator<(const TriggerPair& p) const {
        return zoneSerial != p.zoneSerial ? zoneSerial < p.zoneSerial : otherSerial < p.otherSerial;
    }
};

struct TriggerEvent {
    TriggerPair pair;
    World::TriggerPhase phase;
};

}  // namespace

// ---- the world --------------------------------------------------------------------------------

// Contacts exist only between free bodies and what they touch (a few balls), so Bullet's
// default pools of 4,096 manifolds and algorithms (some megabytes a world) are mostly unused;
// beyond these smaller pools Bullet allocates from the heap.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{smallPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btEmptyShape emptyShape;  // for a free body without a collider

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // by serial
    std::vector<std::unique_ptr<BodyEntry>> bodies;         // in registration order
    bool bindingsDirty = false;

    std::uint64_t round = 1;           // trigger rounds: one per step, counted after its pairs are found
    std::vector<TriggerPair> pairs;    // overlapping after the last step, sorted
    std::vector<TriggerPair> current;  // scratch for the step being found
    std::vector<TriggerEvent> events;  // scratch for the step being delivered

    Impl() {
        dynamics.setGravity(btVector3(0, 0, 0));  // each free body gets its own (useGravity)
        // Bounds are updated for active objects only: free bodies. Placed colliders are marked
        // asleep and update their own bounds when they move (see sync).
        dynamics.setForceUpdateAllAabbs(false);
        dispatcher.setNearCallback(nearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // A moving proxy's box reaches a little ahead along its motion, so a car re-files its
        // zones every few steps, not every step. Pairs still come from real overlap tests.
        broadphase.setVelocityPrediction(kBoundsLead);
    }

    void addToWorld(btCollisionObject* o) {
        const int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;  // rays see all
        if (auto* body = btRigidBody::upcast(o)) dynamics.addRigidBody(body, group, mask);
        else dynamics.addCollisionObject(o, group, mask);
    }
    void removeFromWorld(btCollisionObject* o) { dynamics.removeCollisionObject(o); }  // handles bodies too

    void applyFlags(ColliderEntry& e) {
        auto set = [&](btCollisionObject* o, int extraBits) {
            int flags = o->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
            if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            o->setCollisionFlags(flags);
            o->setUserIndex((e.trigger ? kTriggerBit : 0) | extraBits);
        };
        set(e.follower.get(), 0);
        if (e.drivenBy && e.drivenBy->body) set(e.drivenBy->body.get(), kFreeBodyBit);
    }

    // Rebuilds the shape when the collider's fields or its object's scale changed it.
    bool updateShape(ColliderEntry& e, Vec3 lossyScale) {
        Vec3 d = dimsOf(*e.collider, lossyScale);
        if (e.shape && d == e.dims) return false;
        std::unique_ptr<btConvexInternalShape> shape = makeShape(e.kind, d);
        e.follower->setCollisionShape(shape.get());
        if (e.drivenBy && e.drivenBy->body) {
            btRigidBody& body = *e.drivenBy->body;
            body.setCollisionShape(shape.get());
            btVector3 inertia(0, 0, 0);
            shape->calculateLocalInertia(e.drivenBy->massUsed, inertia);
            body.setMassProps(e.drivenBy->massUsed, inertia);
            body.updateInertiaTensor();
        }
        // Cached contact algorithms belong to the old shape.
        if (btBroadphaseProxy* proxy = e.bulletObject()->getBroadphaseHandle())
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        e.shape = std::move(shape);
        e.dims = d;
        return true;
    }

    void refreshBodyObject(ColliderEntry& e) {
        GameObject& o = e.collider->object();
        e.bodyObject = nearestBodyObject(o);
        e.parentSeen = o.parent();
    }

    // Places a collider that no free body carries from its object, and follows field changes.
    // Reads the object's transform only when its pose stamp says it may have changed.
    void sync(ColliderEntry& e) {
        bool changed = false;
        if (e.collider->isTrigger != e.trigger) {
            e.trigger = e.collider->isTrigger;
            applyFlags(e);
            btCollisionObject* o = e.bulletObject();
            if (o->getBroadphaseHandle()) {  // the pair filter decides again
                removeFromWorld(o);
                addToWorld(o);
            }
            changed = true;
        }
        GameObject& obj = e.collider->object();
        if (obj.parent() != e.parentSeen) {
            refreshBodyObject(e);
            changed = true;
        }
        const std::uint64_t stamp = obj.poseStamp();
        const bool moved = stamp != e.poseStamp || !e.shape;
        if (moved) {
            e.poseStamp = stamp;
            e.scaleSeen = obj.lossyScale();
            changed = true;  // an ancestor may have changed, and with it which colliders are related
        }
        const bool reshaped = updateShape(e, e.scaleSeen);
        const bool recentred = !(e.collider->center == e.centerSeen);
        if (reshaped || recentred) changed = true;
        e.centerSeen = e.collider->center;
        if (changed) e.changedRound = round;
        if (e.drivenBy || !(moved || reshaped || recentred)) return;
        btTransform t = shapePose(*e.collider, obj.position(), obj.rotation(), e.scaleSeen);
        // The broadphase re-files a proxy at every bounds update, changed or not (and allocates
        // doing it), so still colliders are left alone.
        if (!reshaped && t == e.follower->getWorldTransform()) return;
        e.follower->setWorldTransform(t);
        e.follower->setInterpolationWorldTransform(t);
        if (e.follower->getBroadphaseHandle()) dynamics.updateSingleAabb(e.follower.get());
    }

    ColliderEntry* firstColliderOf(GameObject& o, const BodyEntry& b) {
        for (const auto& c : o.components()) {
            auto* col = dynamic_cast<Collider*>(c.get());
            if (col && col->entry_ && (!col->entry_->drivenBy || col->entry_->drivenBy == &b)) return col->entry_;
        }
        return nullptr;
    }

    void release(BodyEntry& b) {
        if (!b.body) return;
        removeFromWorld(b.body.get());
        if (ColliderEntry* e = b.shapeFrom) {
            e->drivenBy = nullptr;
            applyFlags(*e);
            e->poseStamp = 0;  // its follower stood still while the body carried the shape
            sync(*e);
            addToWorld(e->follower.get());
        }
        b.body.reset();
        b.shapeFrom = nullptr;
    }

    void makeFree(BodyEntry& b, ColliderEntry* shapeFrom) {
        Rigidbody& rb = *b.rb;
        GameObject& o = rb.object();
        b.massUsed = std::max(rb.mass, 1e-4f);
        btCollisionShape* shape = &emptyShape;
        btVector3 inertia(0, 0, 0);
        if (shapeFrom) {
            updateShape(*shapeFrom, o.lossyScale());
            shape = shapeFrom->shape.get();
            shape->calculateLocalInertia(b.massUsed, inertia);
            removeFromWorld(shapeFrom->follower.get());
        }
        btRigidBody::btRigidBodyConstructionInfo info(b.massUsed, nullptr, shape, inertia);
        b.body = std::make_unique<btRigidBody>(info);
        btRigidBody& body = *b.body;
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // A body woken only by contact would sleep through a collider moved into it.
        body.setActivationState(DISABLE_DEACTIVATION);
        Vec3 position = o.position();
        Quat rotation = o.rotation();
        Vec3 scale = o.lossyScale();
        btTransform t = shapeFrom ? shapePose(*shapeFrom->collider, position, rotation, scale)
                                  : btTransform(toBt(rotation), toBt(position));
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        body.setLinearVelocity(toBt(rb.velocity_));
        body.setUserPointer(shapeFrom);
        body.setUserIndex(kFreeBodyBit);
        if (shapeFrom) {
            // Keeps fast throws from passing through thin walls.
            const Vec3& d = shapeFrom->dims;
            float thinnest = shapeFrom->kind == Collider::Shape::Box ? std::min({d.x, d.y, d.z}) : d.x;
            body.setCcdMotionThreshold(thinnest);
            body.setCcdSweptSphereRadius(thinnest * 0.8f);
        }
        b.shapeFrom = shapeFrom;
        b.lastPosition = position;
        b.lastRotation = rotation;
        if (shapeFrom) {
            shapeFrom->drivenBy = &b;
            applyFlags(*shapeFrom);
        }
        addToWorld(&body);
    }

    // Matches every body to its mode and shape after colliders or bodies came, went or switched.
    void resolveBindings() {
        bindingsDirty = false;
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            bool free = !b.rb->isKinematic;
            ColliderEntry* want = free ? firstColliderOf(b.rb->object(), b) : nullptr;
            if (free == (b.body != nullptr) && want == b.shapeFrom) continue;
            release(b);
            if (free) makeFree(b, want);
        }
        for (auto& e : colliders) {
            refreshBodyObject(*e);
            e->changedRound = round;  // bodies decide which colliders belong together
        }
    }

    void prepareBodies(float dt, Vec3 gravity) {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody& rb = *b.rb;
            if (!b.body) {
                rb.pendingForce_ = {};
                continue;
            }
            btRigidBody& body = *b.body;
            float m = std::max(rb.mass, 1e-4f);
            if (m != b.massUsed) {
                b.massUsed = m;
                btVector3 inertia(0, 0, 0);
                if (b.shapeFrom) b.shapeFrom->shape->calculateLocalInertia(m, inertia);
                body.setMassProps(m, inertia);
                body.updateInertiaTensor();
            }
            body.setGravity(rb.useGravity ? toBt(gravity) : btVector3(0, 0, 0));
            GameObject& o = rb.object();
            Vec3 position = o.position();
            Quat rotation = o.rotation();
            float turn = std::fabs(rotation.w * b.lastRotation.w + rotation.x * b.lastRotation.x +
                                   rotation.y * b.lastRotation.y + rotation.z * b.lastRotation.z);
            if (distance(position, b.lastPosition) > kTeleportEpsilon || turn < 1 - 1e-6f) {
                // Game code moved the object: the body goes where it was put.
                btTransform t = b.shapeFrom ? shapePose(*b.shapeFrom->collider, position, rotation, o.lossyScale())
                                            : btTransform(toBt(rotation), toBt(position));
                body.setWorldTransform(t);
                body.setInterpolationWorldTransform(t);
            }
            Vec3 v = rb.velocity_ + rb.pendingForce_ * (dt / m);
            rb.pendingForce_ = {};
            v *= std::max(0.0f, 1 - rb.drag * dt);
            body.setLinearVelocity(toBt(v));
        }
    }

    void writeBackBodies() {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            if (!b.body) continue;
            Rigidbody& rb = *b.rb;
            GameObject& o = rb.object();
            const btTransform& t = b.body->getWorldTransform();
            Quat rotation = toRs(t.getRotation()).normalized();
            Vec3 position = toRs(t.getOrigin());
            if (b.shapeFrom) position -= rotation.rotate(Vec3::scale(o.lossyScale(), b.shapeFrom->collider->center));
            o.setPosition(position);
            o.setRotation(rotation);
            b.lastPosition = o.position();
            b.lastRotation = o.rotation();
            rb.velocity_ = toRs(b.body->getLinearVelocity());
            dynamics.updateSingleAabb(b.body.get());
        }
    }

    // Real overlap, not bounds: our shapes are cores (point, segment, shrunk box) grown by their
    // margins, so the cores' distance against the margins answers it; depth is never needed.
    bool reallyOverlap(btCollisionObject* a, btCollisionObject* b) {
        auto* sa = static_cast<const btConvexShape*>(a->getCollisionShape());
        auto* sb = static_cast<const btConvexShape*>(b->getCollisionShape());
        const btTransform& ta = a->getWorldTransform();
        const btTransform& tb = b->getWorldTransform();
        // Bounds hold each shape with its margin, so apart bounds settle it without the
        // distance query (the broadphase's boxes reach ahead of moving colliders).
        btVector3 minA, maxA, minB, maxB;
        sa->getAabb(ta, minA, maxA);
        sb->getAabb(tb, minB, maxB);
        if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB)) return false;
        btVector3 guess = tb.getOrigin() - ta.getOrigin();
        if (guess.length2() < 1e-12f) guess = btVector3(1, 0, 0);
        btGjkEpaSolver2::sResults r;
        if (btGjkEpaSolver2::Distance(sa, ta, sb, tb, guess, r)) return r.distance < sa->getMargin() + sb->getMargin();
        if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
        PenetrationCallback contact;  // the cores just touch: let the full test decide
        dynamics.contactPairTest(a, b, contact);
        return contact.hit;
    }

    void findTriggerPairs() {
        current.clear();
        // No second broadphase pass: bounds updates (bodies after the step included) file their
        // new pairs at once, and a second pass would age moving proxies into the still tree.
        btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
        const int n = cache->getNumOverlappingPairs();
        btBroadphasePair* all = n > 0 ? cache->getOverlappingPairArrayPtr() : nullptr;
        for (int i = 0; i < n; ++i) {
            auto* a = static_cast<btCollisionObject*>(all[i].m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(all[i].m_pProxy1->m_clientObject);
            if (!((a->getUserIndex() | b->getUserIndex()) & kTriggerBit)) continue;
            ColliderEntry* ea = entryOf(a);
            ColliderEntry* eb = entryOf(b);
            if (!ea || !eb || related(*ea, *eb)) continue;
            bool aIsZone = ea->trigger && (!eb->trigger || ea->serial < eb->serial);
            ColliderEntry* zone = aIsZone ? ea : eb;
            ColliderEntry* other = aIsZone ? eb : ea;
            const TriggerPair pair{zone->serial, other->serial, zone->collider, other->collider};
            // Free bodies move under the solver, not through their objects' stamps.
            const bool retest = ea->changedRound == round || eb->changedRound == round || ea->drivenBy || eb->drivenBy;
            if (retest ? !reallyOverlap(a, b) : !stillOverlapping(pair)) continue;
            current.push_back(pair);
        }
        std::sort(current.begin(), current.end());
        current.erase(std::unique(current.begin(), current.end(),
                                  [](const TriggerPair& x, const TriggerPair& y) { return !(x < y) && !(y < x); }),
                      current.end());

        // Both lists are sorted: one merge gives every pair's phase in creation order.
        events.clear();
        std::size_t i = 0, j = 0;
        while (i < pairs.size() || j < current.size()) {
            if (j == current.size() || (i < pairs.size() && pairs[i] < current[j])) {
                events.push_back({pairs[i++], World::TriggerPhase::Leave});
            } else if (i == pairs.size() || current[j] < pairs[i]) {
                events.push_back({current[j++], World::TriggerPhase::Enter});
            } else {
                events.push_back({current[j++], World::TriggerPhase::Stay});
                ++i;
            }
        }
        pairs.swap(current);
        ++round;  // what changes from here on (handlers, moves between steps) counts for the next
    }

    bool stillOverlapping(const TriggerPair& p) const { return std::binary_search(pairs.begin(), pairs.end(), p); }

    void deliver(World& world) {
        // A handler may switch colliders off (their Leave goes out at once and their pair is gone
        // from `pairs`), so Enter and Stay are checked again before each delivery.
        for (std::size_t k = 0; k < events.size(); ++k) {
            const TriggerEvent ev = events[k];
            bool leave = ev.phase == World::TriggerPhase::Leave;
            if (!leave && !stillOverlapping(ev.pair)) continue;
            world.dispatchTrigger(ev.pair.zone->object(), ev.phase, *ev.pair.other);
            if (!leave && !stillOverlapping(ev.pair)) continue;
            world.dispatchTrigger(ev.pair.other->object(), ev.phase, *ev.pair.zone);
        }
        events.clear();
    }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    for (Collider* c : world.findAll<Collider>())
        if (c->isLive()) addCollider(*c);
    for (Rigidbody* b : world.findAll<Rigidbody>())
        if (b->isLive()) addBody(*b);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : impl_->bodies) {
        impl_->release(*b);
        b->rb->physics_ = nullptr;
        b->rb->entry_ = nullptr;
    }
    for (auto& e : impl_->colliders) {
        impl_->removeFromWorld(e->follower.get());
        e->collider->physics_ = nullptr;
        e->collider->entry_ = nullptr;
    }
    impl_->bodies.clear();
    impl_->colliders.clear();
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

void PhysicsWorld::addCollider(Collider& c) {
    if (c.physics_) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *owned;
    e.collider = &c;
    e.serial = c.serial();
    e.kind = c.shape();
    e.trigger = c.isTrigger;
    e.follower = std::make_unique<btCollisionObject>();
    e.follower->setUserPointer(&e);
    e.follower->setActivationState(ISLAND_SLEEPING);  // still to Bullet: it never moves it
    impl_->refreshBodyObject(e);
    impl_->applyFlags(e);
    impl_->sync(e);  // makes the shape and places it before Bullet sees it
    impl_->addToWorld(e.follower.get());
    auto& list = impl_->colliders;
    auto at = std::upper_bound(list.begin(), list.end(), e.serial,
                               [](std::uint64_t s, const std::unique_ptr<ColliderEntry>& x) { return s < x->serial; });
    list.insert(at, std::move(owned));
    c.physics_ = this;
    c.entry_ = &e;
    if (!impl_->bodies.empty()) impl_->bindingsDirty = true;
}

void PhysicsWorld::removeCollider(Collider& c, bool notify) {
    ColliderEntry* e = c.entry_;
    if (!e) return;
    if (BodyEntry* b = e->drivenBy) {
        // The body loses its shape; it picks another collider (or none) at the next step.
        impl_->removeFromWorld(b->body.get());
        b->body.reset();
        b->shapeFrom = nullptr;
        e->drivenBy = nullptr;
        impl_->bindingsDirty = true;
    } else {
        impl_->removeFromWorld(e->follower.get());
    }
    if (!impl_->bodies.empty()) impl_->bindingsDirty = true;
    auto& list = impl_->colliders;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& x) { return x.get() == e; }));
    c.physics_ = nullptr;
    c.entry_ = nullptr;

    // Its pairs end now. Taken out before any handler runs, since handlers may switch off more.
    const std::uint64_t serial = c.serial();
    auto involves = [serial](const TriggerPair& p) { return p.zoneSerial == serial || p.otherSerial == serial; };
    auto& pairs = impl_->pairs;
    if (std::none_of(pairs.begin(), pairs.end(), involves)) return;
    std::vector<TriggerPair> ended;
    for (const TriggerPair& p : pairs)
        if (involves(p)) ended.push_back(p);
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), involves), pairs.end());
    if (!notify) return;
    // An object that is being switched off hears nothing, whatever order its components leave in.
    for (const TriggerPair& p : ended) {
        if (p.zone->object().activeInHierarchy())
            world_.dispatchTrigger(p.zone->object(), World::TriggerPhase::Leave, *p.other);
        if (p.other->object().activeInHierarchy())
            world_.dispatchTrigger(p.other->object(), World::TriggerPhase::Leave, *p.zone);
    }
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (b.physics_) return;
    auto owned = std::make_unique<BodyEntry>();
    owned->rb = &b;
    b.physics_ = this;
    b.entry_ = owned.get();
    impl_->bodies.push_back(std::move(owned));
    impl_->bindingsDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    BodyEntry* entry = b.entry_;
    if (!entry) return;
    impl_->release(*entry);
    auto& list = impl_->bodies;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& x) { return x.get() == entry; }));
    b.physics_ = nullptr;
    b.entry_ = nullptr;
    impl_->bindingsDirty = true;
}

void PhysicsWorld::bodyChanged(Rigidbody&) { impl_->bindingsDirty = true; }

void PhysicsWorld::syncTransforms() {
    for (auto& e : impl_->colliders) impl_->sync(*e);
}

void PhysicsWorld::physicsStep(float dt) {
    Impl& m = *impl_;
    for (const auto& b : m.bodies)  // the scene may set the field without setKinematic
        if (b->rb->isKinematic == (b->body != nullptr)) m.bindingsDirty = true;
    if (m.bindingsDirty) m.resolveBindings();
    syncTransforms();
    m.prepareBodies(dt, gravity_);
    m.dynamics.stepSimulation(dt, 0, dt);
    m.writeBackBodies();
    m.findTriggerPairs();
    m.deliver(world_);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    ++rays_;
    if (world_.profiling()) {
        const auto started = std::chrono::steady_clock::now();
        auto hit = castRay(origin, direction, maxDistance);
        raySeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return hit;
    }
    return castRay(origin, direction, maxDistance);
}

std::optional<RaycastHit> PhysicsWorld::castRay(Vec3 origin, Vec3 direction, float maxDistance) const {
    float len = direction.length();
    if (!(len > 1e-9f) || !(maxDistance >= 0)) return std::nullopt;
    Vec3 unit = direction / len;
    float reach = std::min(maxDistance, 1e6f);
    btVector3 from = toBt(origin);
    btVector3 dir = toBt(unit);
    // A little beyond the end, so the broadphase never drops a box that ends exactly there.
    btVector3 to = from + dir * (reach + 0.01f + reach * 1e-4f);
    RayCollector ray(from, dir, reach, to);
    impl_->broadphase.rayTest(from, to, ray);
    if (!ray.best) return std::nullopt;
    RaycastHit hit;
    hit.collider = ray.best->collider;
    hit.object = &hit.collider->object();
    hit.distance = ray.bestT;
    hit.point = origin + unit * ray.bestT;
    hit.normal = toRs(ray.bestNormal).normalized();
    return hit;
}

bool PhysicsWorld::overlapsSolid(Vec3 center, float radius, float height) const {
    return solidOverlap(center, radius, height) != nullptr;
}

Collider* PhysicsWorld::solidOverlap(Vec3 center, float radius, float height, const GameObject* except) const {
    float r = std::max(std::fabs(radius), kMinExtent);
    float straight = std::max(std::fabs(height) - 2 * r, 0.0f);
    btCapsuleShape shape(r, straight);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    SolidOverlapCallback cb;
    cb.except = except;
    impl_->dynamics.contactTest(&probe, cb);
    return cb.first;
}

Collider* PhysicsWorld::sweepCapsule(Vec3 from, Vec3 to, float radius, float height, const GameObject* except) const {
    if ((to - from).lengthSquared() < 1e-12f) return nullptr;
    float r = std::max(std::fabs(radius), kMinExtent);
    btCapsuleShape shape(r, std::max(std::fabs(height) - 2 * r, 0.0f));
    const btVector3 a = toBt(from), b = toBt(to);
    SweepCallback sweep(a, b, except, except ? nearestBodyObject(const_cast<GameObject&>(*except)) : nullptr);
    const btQuaternion upright = btQuaternion::getIdentity();
    impl_->dynamics.convexSweepTest(&shape, btTransform(upright, a), btTransform(upright, b), sweep);
    if (!sweep.hasHit()) return nullptr;
    ColliderEntry* e = entryOf(sweep.m_hitCollisionObject);
    return e ? e->collider : nullptr;
}

Vec3 PhysicsWorld::moveCapsule(const CapsuleCollider& capsule, Vec3 desiredDelta, Collider** blocker) {
    if (blocker) *blocker = nullptr;
    const GameObject& o = capsule.object();
    Vec3 d = dimsOf(capsule, o.lossyScale());
    btCapsuleShape shape(d.x, 2 * d.y);
    btQuaternion rotation = toBt(o.rotation());
    GameObject* selfBody = nearestBodyObject(const_cast<GameObject&>(o));
    const Vec3 start = capsule.worldCenter();
    Vec3 position = start;
    Vec3 remaining = desiredDelta;
    for (int i = 0; i < kMoveIterations; ++i) {
        float len = remaining.length();
        if (len < 1e-6f) break;
        Vec3 dir = remaining / len;
        btVector3 from = toBt(position);
        btVector3 to = toBt(position + remaining);
        SweepCallback sweep(from, to, &o, selfBody);
        impl_->dynamics.convexSweepTest(&shape, btTransform(rotation, from), btTransform(rotation, to), sweep);
        if (!sweep.hasHit()) {
            position += remaining;
            break;
        }
        if (blocker && !*blocker)
            if (ColliderEntry* e = entryOf(sweep.m_hitCollisionObject)) *blocker = e->collider;
        float advance = std::max(0.0f, sweep.m_closestHitFraction * len - kMoveSkin);
        position += dir * advance;
        remaining = dir * (len - advance);
        Vec3 n = toRs(sweep.m_hitNormalWorld).normalized();
        float into = dot(remaining, n);
        if (into < 0) remaining -= n * into;  // keep only the part along the surface
    }
    return position - start;
}

}  // namespace rs
