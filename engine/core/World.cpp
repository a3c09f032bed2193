// The object store, activation rules, step lists, routines and removal of a World.
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/TypeRegistry.h"

namespace rs {

// ---- Engine --------------------------------------------------------------------------------

Engine::Engine() : store(KeyStore::inMemory()), platform(std::make_unique<Platform>(*this)) {}
Engine::~Engine() = default;

// ---- Links ---------------------------------------------------------------------------------

ObjectRef::ObjectRef(const GameObject* o) {
    if (!o) return;
    // The link holds world, slot index and generation instead of the object's address, so it can
    // be checked after the object has gone.
    world_ = &o->world();
    index_ = o->index_;
    generation_ = o->generation_;
}

namespace {
// Worlds that exist now. A link whose world is gone must not reach through its pointer, and a new
// world may take the old one's address, so object generations are unique across all worlds too.
std::vector<const World*>& liveWorlds() {
    // A function-local static is built on first use, so the list exists even for a World
    // constructed during static initialisation.
    static std::vector<const World*> worlds;
    return worlds;
}
// Compares addresses only; `w` may point at a destroyed world and must not be dereferenced here.
bool isLiveWorld(const World* w) {
    for (const World* l : liveWorlds())
        if (l == w) return true;
    return false;
}
std::uint32_t nextGeneration() {
    static std::uint32_t counter = 0;
    // Skips 0 when the counter wraps, so no object is ever given generation 0.
    if (++counter == 0) ++counter;
    return counter;
}
}  // namespace

GameObject* ObjectRef::get() const {
    // The order matters: resolve() reads the world's slots, so the world has to be known to exist
    // first.
    return world_ && isLiveWorld(world_) ? world_->resolve(index_, generation_) : nullptr;
}

void LinkBase::setBase(Component* c) {
    component = c;
    // The object link is kept beside the component pointer because it can tell when the owner has
    // gone; a null component clears both.
    object = c ? ObjectRef(&c->object()) : ObjectRef();
}

// ---- Component / Behaviour -----------------------------------------------------------------

World& Component::world() const { return object_->world(); }
Engine& Component::engine() const { return object_->world().engine(); }

// The enabled flag is the component's own wish; being live also needs a created component on an
// active object that is not being removed. When those don't hold, enabling just records the flag,
// and activation or finishLoading() acts on it later. Disabling a component that is still live
// takes effect even on an object awaiting removal.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (created_ && object_->activeInHierarchy() && !object_->isBeingRemoved())
        object_->world().setLive(*this, enabled);
    else if (!enabled && live_)
        object_->world().setLive(*this, false);
}

void Behaviour::componentCreated() {
    // Joining the step lists before onCreate is harmless to the order of hooks, since frame()
    // skips a behaviour until it is both started and live.
    world().registerBehaviour(*this);
    onCreate();
}

void Behaviour::componentLive(bool live) {
    if (live) {
        onEnable();
        // started_ is set once, so switching a behaviour off and on again repeats onEnable but not
        // onFirstFrame. If onEnable switches it off again it is still queued, and
        // runPendingStarts() drops it.
        if (!started_) world().queueStart(*this);
    } else {
        onDisable();
    }
}

void Behaviour::componentRemoved() { onRemove(); }

void Behaviour::startRoutine(Routine routine) { world().startRoutine(*this, std::move(routine)); }
// Passing itself as the owner stops this behaviour's routines and leaves those of other behaviours
// on the same object running.
void Behaviour::stopAllRoutines() { world().stopRoutines(this, nullptr); }

const Time& Behaviour::time() const { return engine().time; }
Random& Behaviour::random() const { return engine().random; }
KeyStore& Behaviour::store() const { return *engine().store; }

namespace {
// Remembers the hash of the key, not its text, and returns true on the first sight of it.
bool firstTime(std::vector<std::size_t>& seen, std::string_view key) {
    std::size_t h = std::hash<std::string_view>{}(key);
    if (std::find(seen.begin(), seen.end(), h) != seen.end()) return false;
    seen.push_back(h);
    return true;
}
}  // namespace

// Shares its list of seen keys with errorOnce: a key used for a warning here also silences a later
// error under the same key on this behaviour.
void Behaviour::warnOnce(std::string_view key, std::string_view message) {
    if (firstTime(loggedKeys_, key)) log::warn(message);
}

void Behaviour::errorOnce(std::string_view key, std::string_view message) {
    if (firstTime(loggedKeys_, key)) log::error(message);
}

// ---- GameObject ----------------------------------------------------------------------------

GameObject::~GameObject() = default;

void GameObject::setTag(const std::string& tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = tag;
    // tag_ must already hold the new tag, since tagChanged() files the object under whatever tag_
    // says and uses `old` just to find the previous entry.
    world_->tagChanged(*this, old);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Switching on a child of an inactive parent changes
    // activeSelf_ alone; its hooks run once the parent is switched on.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    world_->setActiveInHierarchy(*this, active && parentActive);
}

// Only queues the object; it and its components stay in memory until processRemovals() runs.
void GameObject::remove() { world_->remove(*this); }

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose has to be read while the old parent is still attached.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    auto& oldList = parent_ ? parent_->children_ : world_->roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : world_->roots_).push_back(this);
    // Needed even when the local pose is untouched, because the same local pose now means another
    // world pose and the cached matrix and rotation are out of date.
    poseChanged();
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // Local scale is the wanted world scale over the parent's: world 2 under a parent of 4
        // gives 0.5. A parent scale near zero can't be divided out, so the world value is used as
        // it is.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Comes last because it may run enable and disable hooks, which should see the final parent
    // and pose.
    world_->setActiveInHierarchy(*this, activeSelf_ && parentActive);
}

// Looks at direct children only, inactive ones included; of several with the same name the first
// in the list wins.
GameObject* GameObject::findChild(const std::string& name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

GameObject* GameObject::findPath(const std::string& path) const {
    const GameObject* cur = this;
    std::size_t start = 0;
    // Empty parts are skipped, so "a//b" and "a/b/" both lead to a's child b, and an empty path
    // returns this object. With `<=`, a trailing slash leaves start equal to the size, which
    // substr still accepts.
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) cur = cur->findChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->localToWorld().transformPoint(localPosition_) : localPosition_;
}

Quat GameObject::rotation() const {
    if (!parent_) return localRotation_;
    // The stamp names the pose the cached value was computed for; while it is unchanged, the walk
    // up the parents is skipped. Normalising keeps rounding from building up along deep trees.
    const std::uint64_t stamp = poseStamp();
    if (stamp != rotationStamp_) {
        rotation_ = (parent_->rotation() * localRotation_).normalized();
        rotationStamp_ = stamp;
    }
    return rotation_;
}

// Multiplies the scales axis by axis and ignores rotation, so it is approximate when a rotated
// object sits under a parent with uneven scale.
Vec3 GameObject::lossyScale() const { return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_; }

void GameObject::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

// The conjugate is the inverse of a unit quaternion, so this takes the parent's rotation out of q.
void GameObject::setRotation(Quat q) { setLocalRotation(parent_ ? parent_->rotation().conjugate() * q : q); }

// Multiplying on the right turns about the object's own axes; on the left it would turn about the
// parent's.
void GameObject::rotateLocal(Vec3 axis, float degrees) { setLocalRotation(localRotation_ * Quat::angleAxis(degrees, axis)); }

Mat4 GameObject::localToWorld() const {
    const std::uint64_t stamp = poseStamp();
    if (stamp != matrixStamp_) {
        const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        // The local matrix is applied first, then the parent's, which is cached in the same way.
        matrix_ = parent_ ? parent_->localToWorld() * local : local;
        matrixStamp_ = stamp;
    }
    return matrix_;
}

Component* GameObject::getByTypeName(const std::string& typeName) const {
    const TypeInfo* info = TypeRegistry::instance().find(typeName);
    for (const auto& c : components_) {
        // A registered type is matched through its TypeInfo, an unregistered one by exact type
        // name. The first match in attach order is returned.
        if (info ? info->isInstance(*c) : typeName == c->typeName()) return c.get();
    }
    return nullptr;
}

// Takes ownership. On an active object outside loading, the component is created and made live at
// once; otherwise created_ stays false until finishLoading() or activation picks it up.
void GameObject::attach(std::unique_ptr<Component> component, unsigned stepMask) {
    Component& c = *component;
    c.object_ = this;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        // Must be set before componentCreated(), which reads the mask to choose the step lists.
        // The behaviour_ pointer spares dispatchTrigger() a cast per component.
        b->stepMask_ = stepMask;
        c.behaviour_ = b;
    }
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !world_->loading_ && !removing_) {
        c.created_ = true;
        c.componentCreated();
        // Checked again because onCreate may have disabled the component, switched the object off
        // or made the component live already.
        if (c.enabled_ && activeInHierarchy_ && !c.live_) world_->setLive(c, true);
    }
}

// ---- World: objects ------------------------------------------------------------------------

World::World(Engine& engine) : engine_(engine) { liveWorlds().push_back(this); }

World::~World() {
    // Removal hooks still run (a behaviour may save its state when its object goes), and every
    // module is still there while the objects leave it.
    for (GameObject* r : std::vector<GameObject*>(roots_)) remove(*r);
    // Runs while this world is still in the live list; the queue holds ObjectRefs, and they would
    // all resolve to null once it is taken out.
    processRemovals();
    systems_.clear();
    while (!systemOrder_.empty()) systemOrder_.pop_back();
    auto& live = liveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

GameObject& World::create(std::string name, GameObject* parent) {
    std::uint32_t index;
    // Reuses the slot freed last before growing the table. Objects sit behind pointers, so growth
    // moves the slots but not the objects.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object.reset(new GameObject(*this));
    // A fresh generation keeps links to the slot's former object from resolving to this one.
    slot.generation = nextGeneration();
    GameObject& o = *slot.object;
    o.index_ = index;
    o.generation_ = slot.generation;
    o.name_ = std::move(name);
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&o);
    ++liveObjects_;
    if (loading_) pendingLoad_.push_back(&o);
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    // Sets the flag without running any component hook, as the object has no components yet.
    setActiveInHierarchy(o, parentActive);
    return o;
}

GameObject* World::resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    // Both tests count: destroyObject() raises the generation and leaves the slot empty until it
    // is reused.
    return (s.generation == generation && s.object) ? s.object.get() : nullptr;
}

void World::finishLoading() {
    // Cleared before any hook runs, so objects that hooks create or switch are handled at once and
    // not left as flags.
    loading_ = false;
    std::vector<GameObject*> loaded;
    loaded.swap(pendingLoad_);
    // Every creation step first, in scene order; then the live hooks.
    std::vector<GameObject*> ordered;
    // A snapshot, because hooks may create objects and change the tree. Removal is deferred, so
    // the pointers hold through both passes.
    forEachObject([&](GameObject& o) { ordered.push_back(&o); });
    for (GameObject* o : ordered)
        if (o->activeInHierarchy_ && !o->removing_) createComponents(*o);
    // A second pass, so that onEnable can rely on the components of all objects active at load
    // having had onCreate. The state is tested again per component because an earlier hook may
    // have switched the object off.
    for (GameObject* o : ordered) {
        if (!o->activeInHierarchy_ || o->removing_) continue;
        for (std::size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) {
            Component& c = *o->components_[i];
            if (c.created_ && c.enabled_ && !c.live_) setLive(c, true);
        }
    }
    for (auto& s : systemOrder_) s->sceneLoaded();
}

void World::setActiveInHierarchy(GameObject& o, bool active) {
    // An object awaiting removal can't be switched on again.
    if (active && o.removing_) active = false;
    if (o.activeInHierarchy_ == active) return;
    // Set before the hooks so that they see the new state, and so that a hook switching the object
    // back is not taken for a repeat. During loading the flags are all that changes.
    o.activeInHierarchy_ = active;
    if (!loading_) {
        if (active) {
            createComponents(o);
            // Indexed, since a hook may attach components and reallocate the vector; the loop
            // stops if a hook switches the object off.
            for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
                Component& c = *o.components_[i];
                if (c.created_ && c.enabled_ && !c.live_) setLive(c, true);
            }
        } else {
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component& c = *o.components_[i];
                if (c.live_) setLive(c, false);
            }
            endRoutinesOf(o);
        }
    }
    // The hooks above may have switched this object again; children follow its current state.
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& c = *o.children_[i];
        setActiveInHierarchy(c, c.activeSelf_ && o.activeInHierarchy_);
    }
}

void World::createComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.created_) continue;
        // Marked before the call, so a hook that leads back here can't create the component twice.
        c.created_ = true;
        c.componentCreated();
    }
}

void World::setLive(Component& c, bool live) {
    if (c.live_ == live) return;
    // Flipping the flag first keeps onEnable and onDisable paired: asking again for the same state
    // from inside a hook does nothing.
    c.live_ = live;
    c.componentLive(live);
}

// One behaviour may join several lists, each in creation order. It stays listed while disabled,
// and the step loops test live_ instead. Triggers have no list; dispatchTrigger() checks the mask
// itself.
void World::registerBehaviour(Behaviour& b) {
    if (b.stepMask_ & Step::Frame) frameList_.push_back(&b);
    if (b.stepMask_ & Step::LateFrame) lateList_.push_back(&b);
    if (b.stepMask_ & Step::PhysicsStep) physicsList_.push_back(&b);
}

void World::queueStart(Behaviour& b) {
    if (b.startQueued_) return;
    b.startQueued_ = true;
    pendingStarts_.push_back(&b);
}

void World::runPendingStarts() {
    // Indexed so that a behaviour enabled by another's onFirstFrame joins the end of the queue and
    // starts in the same pass. Null entries are left by destroyObject().
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i];
        if (!b) continue;
        b->startQueued_ = false;
        // A behaviour switched off before its start is dropped here; with startQueued_ already
        // cleared, enabling it again puts it back in the queue.
        if (!b->live_ || b->started_) continue;
        // Set even when there is no onFirstFrame to call, because the step loops skip behaviours
        // that haven't started.
        b->started_ = true;
        if (b->stepMask_ & Step::FirstFrame) b->onFirstFrame();
    }
    pendingStarts_.clear();
}

// Marks and queues the object once, however often it is called. The object stays active, so its
// behaviours keep stepping until the queue is processed, while tag searches already pass over it.
void World::remove(GameObject& o) {
    if (o.removing_) return;
    o.removing_ = true;
    pendingRemoval_.emplace_back(&o);
}

void World::processRemovals() {
    // Repeats because removal hooks may remove further objects. An entry whose object already went
    // with its parent resolves to null and is skipped.
    while (!pendingRemoval_.empty()) {
        std::vector<ObjectRef> batch;
        batch.swap(pendingRemoval_);
        for (const ObjectRef& r : batch)
            if (GameObject* o = r.get()) destroyObject(*o);
    }
    // Destroyed behaviours leave null holes, squeezed out here in one go, so destroying many
    // objects doesn't shift the lists each time.
    if (stepListsDirty_) {
        auto prune = [](std::vector<Behaviour*>& v) { v.erase(std::remove(v.begin(), v.end(), nullptr), v.end()); };
        prune(frameList_);
        prune(lateList_);
        prune(physicsList_);
        stepListsDirty_ = false;
    }
}

// Order of events: onDisable across the subtree, then the children are destroyed, then this
// object's onRemove, and last its memory. The list of children is copied because each child erases
// itself from its parent's list.
void World::destroyObject(GameObject& o) {
    o.removing_ = true;
    if (o.activeInHierarchy_) setActiveInHierarchy(o, false);
    for (GameObject* child : std::vector<GameObject*>(o.children_)) destroyObject(*child);
    endRoutinesOf(o);
    for (auto& c : o.components_) {
        // A component that never had its creation step gets no removal hook either.
        if (!c->created_) continue;
        c->componentRemoved();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            auto clear = [&](std::vector<Behaviour*>& v) {
                for (auto& e : v)
                    if (e == b) e = nullptr;
            };
            clear(frameList_);
            clear(lateList_);
            clear(physicsList_);
            clear(pendingStarts_);
            stepListsDirty_ = true;
        }
    }
    // Passing the current tag as the old one makes tagChanged() take the entry out without filing
    // it again.
    if (!o.tag_.empty()) tagChanged(o, o.tag_), o.tag_.clear();
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    for (GameObject* child : o.children_) child->parent_ = nullptr;  // already destroyed above
    std::uint32_t index = o.index_;
    Slot& slot = slots_[index];
    ++slot.generation;
    // Emptied before the object dies, so a link to it looked up from a component's destructor
    // gives null and not a half-destroyed object.
    std::unique_ptr<GameObject> dying = std::move(slot.object);
    freeSlots_.push_back(index);
    --liveObjects_;
    dying.reset();  // component destructors may still reach their modules
}

void World::tagChanged(GameObject& o, const std::string& oldTag) {
    if (!oldTag.empty()) {
        auto it = tagIndex_.find(oldTag);
        if (it != tagIndex_.end()) {
            ObjectRef me(&o);
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), me), v.end());
        }
    }
    // Entries are added in the order objects are tagged, which is the order findByTag() searches.
    // Untagged objects are not indexed.
    if (!o.tag_.empty() && o.tag_ != oldTag) tagIndex_[o.tag_].emplace_back(&o);
}

// ---- World: live lists ---------------------------------------------------------------------

const World::LiveList& World::liveList(std::type_index type) const { return liveLists_[type]; }

void World::setTracked(std::type_index type, Component& c, bool isLive) {
    LiveList& list = liveLists_[type];
    auto at = std::find(list.items.begin(), list.items.end(), &c);
    // Asking for the state the list already has changes nothing and keeps the version, so caches
    // built on it stay valid.
    if (isLive == (at != list.items.end())) return;
    if (isLive) list.items.push_back(&c);
    else list.items.erase(at);
    static std::uint64_t versions = 0;  // unique across worlds, so a cache never mistakes one for another
    list.version = ++versions;
}

// ---- World: finding ------------------------------------------------------------------------

GameObject* World::findByTag(const std::string& tag) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return nullptr;
    // Returns the earliest tagged object that is active and not awaiting removal.
    for (const ObjectRef& r : it->second)
        if (GameObject* o = r.get(); o && o->activeInHierarchy_ && !o->removing_) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAllByTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return out;
    for (const ObjectRef& r : it->second)
        if (GameObject* o = r.get(); o && o->activeInHierarchy_ && !o->removing_) out.push_back(o);
    return out;
}

GameObject* World::findByPath(const std::string& path) const {
    std::string p = path;
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    std::size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    // Several roots may share a name, so one that lacks the rest of the path doesn't end the
    // search. "/A/B" becomes first = "A" and the rest "B". Inactive objects are found too.
    for (GameObject* r : roots_) {
        if (r->name_ != first) continue;
        if (slash == std::string::npos) return r;
        if (GameObject* found = r->findPath(p.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* World::findById(const std::string& id) const {
    // Walks every slot, so the cost grows with the size of the slot table.
    for (const Slot& s : slots_)
        if (s.object && s.object->id_ == id) return s.object.get();
    return nullptr;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    // Depth first, parents before children. The indexed loops let fn create objects: ones appended
    // to a list still being walked are visited as well.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        fn(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

// ---- World: copying ------------------------------------------------------------------------

GameObject& World::copy(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent) {
    static std::uint64_t copyCounter = 0;
    // One number serves the whole copied tree, so in the seventh copy an id "door" becomes
    // "door#7".
    ++copyCounter;
    CopyMap map;
    // Mirror the tree switched off, so no creation step runs before every field is copied.
    std::function<GameObject&(const GameObject&, GameObject*)> mirror = [&](const GameObject& src,
                                                                           GameObject* dstParent) -> GameObject& {
        // The copy grows as a separate root and is attached to `parent` afterwards, so copying an
        // object under itself doesn't walk into the new tree.
        GameObject& dst = create(src.name_, dstParent);
        if (dstParent == nullptr || &src == &source) dst.activeSelf_ = false;
        else dst.activeSelf_ = src.activeSelf_;
        // create() switches a new root on; with the flag put back to false, attached components
        // wait for their creation step.
        dst.activeInHierarchy_ = false;
        dst.id_ = src.id_.empty() ? std::string() : src.id_ + "#" + std::to_string(copyCounter);
        dst.setTag(src.tag_);
        dst.localPosition_ = src.localPosition_;
        dst.localRotation_ = src.localRotation_;
        dst.localScale_ = src.localScale_;
        dst.poseChanged();
        map.objects[&src] = &dst;
        for (const auto& c : src.components_) {
            Component* made = TypeRegistry::instance().create(c->typeName(), dst);
            if (made) {
                made->enabled_ = c->enabled_;
                // Pairs each source component with its copy. One the registry can't make is logged
                // and left out, and the rest of the tree is still copied.
                map.components[c.get()] = made;
            } else {
                log::error(std::string("Cannot copy component ") + c->typeName() + " on " + src.path());
            }
        }
        for (GameObject* child : src.children_) mirror(*child, &dst);
        return dst;
    };
    GameObject& root = mirror(source, nullptr);
    // The pose set next is in world space and so needs the parent in place. Scale stays local, so
    // the parent's scale affects the copy's size.
    if (parent) root.setParent(parent, false);
    root.setPosition(position);
    root.setRotation(rotation);
    // Waits until the whole tree exists, so that the map is complete whichever component is copied
    // first.
    for (auto& [src, dst] : map.components) TypeRegistry::instance().copyFields(*src, *dst, map);
    // setActive() returns early when the value is unchanged, so the flag must be false for this
    // call to switch the copy on and run its creation and enable hooks.
    root.activeSelf_ = false;
    root.setActive(source.activeSelf_);
    return root;
}

// ---- World: frame --------------------------------------------------------------------------

void World::frame(float unscaledSeconds) {
    Time& t = engine_.time;
    // A negative time counts as 0, and a 2 second hitch as 0.333, which bounds how many physics
    // steps can follow it.
    float dt = std::clamp(unscaledSeconds, 0.0f, Time::kMaxFrameTime);
    float scaled = dt * std::max(0.0f, t.timeScale);
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.time += scaled;
    t.deltaTime = scaled;
    ++t.frameCount;
    routineClock_ += scaled;

    runPendingStarts();

    physicsAccumulator_ += scaled;
    // Runs whole steps and carries the rest over: 0.05 s gives two steps of 0.02 and leaves 0.01.
    // The small tolerance keeps rounding from putting off a step that is due. fixedDeltaTime must
    // be positive or the loop would not end.
    while (physicsAccumulator_ >= t.fixedDeltaTime - 1e-5f) {
        physicsAccumulator_ -= t.fixedDeltaTime;
        t.inPhysicsStep = true;
        // Behaviours read the fixed step as deltaTime during physics; the frame's own value is
        // restored after the loop.
        t.deltaTime = t.fixedDeltaTime;
        for (std::size_t i = 0; i < physicsList_.size(); ++i) {
            Behaviour* b = physicsList_[i];
            if (b && b->started_ && b->live_) b->onPhysicsStep();
        }
        // Systems step after the behaviours, so they see what onPhysicsStep has just set.
        for (auto& s : systemOrder_) {
            if (!profiling_) {
                s->physicsStep(t.fixedDeltaTime);
                continue;
            }
            const auto started = std::chrono::steady_clock::now();
            s->physicsStep(t.fixedDeltaTime);
            s->profiledStepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        t.inPhysicsStep = false;
    }
    // The tolerance can leave a tiny negative remainder.
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
    t.deltaTime = scaled;

    // Lets behaviours enabled during the physics steps start before this frame's onFrame. One
    // created inside the onFrame loop is not started yet and waits for the next frame.
    runPendingStarts();
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Behaviour* b = frameList_[i];
        if (b && b->started_ && b->live_) b->onFrame();
    }
    resumeRoutines();
    for (std::size_t i = 0; i < lateList_.size(); ++i) {
        Behaviour* b = lateList_[i];
        if (b && b->started_ && b->live_) b->onLateFrame();
    }
    for (auto& s : systemOrder_) s->lateFrame();
    // Last, so objects removed during the frame stay valid for everything that ran in it.
    processRemovals();
}

void World::dispatchTrigger(GameObject& target, TriggerPhase phase, Collider& other) {
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        Behaviour* b = target.components_[i]->behaviour_;
        // Tests live_ but not started_, so a trigger hook can arrive before onFirstFrame. If one
        // hook switches the object off, its remaining behaviours are skipped.
        if (!b || !b->live_ || !(b->stepMask_ & Step::Trigger)) continue;
        switch (phase) {
            case TriggerPhase::Enter: b->onTriggerEnter(other); break;
            case TriggerPhase::Stay: b->onTriggerStay(other); break;
            case TriggerPhase::Leave: b->onTriggerLeave(other); break;
        }
    }
}

// ---- World: routines -----------------------------------------------------------------------

namespace {
// The routine now being resumed, empty between resumes. stopRoutines() compares against it and
// sets killRunning to ask for its end.
Routine::Handle runningRoutine;
bool killRunning = false;
}  // namespace

void World::advanceRoutine(RoutineEntry& e) {
    auto& p = e.handle.promise();
    // A wait counts from the clock at suspension: waitSeconds(1) at 5.0 is due on the first frame
    // whose clock reaches 6.0. A frame wait names the next frame, so a routine started before this
    // frame's routine phase isn't resumed in it.
    if (p.wait == Routine::promise_type::Wait::Seconds) p.resumeAt = routineClock_ + p.seconds;
    else if (p.wait == Routine::promise_type::Wait::Frame) p.resumeFrame = engine_.time.frameCount + 1;
    p.scheduled = true;
}

void World::startRoutine(Behaviour& owner, Routine routine) {
    // Takes the handle out of the Routine, whose destructor would otherwise destroy the coroutine;
    // from here each path must destroy it or store it.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner.object().activeInHierarchy()) {  // a switched-off object runs no routines
        h.destroy();
        return;
    }
    // A routine may start another while it runs, so the outer one's handle and flag are saved and
    // put back after the first run.
    Routine::Handle outer = runningRoutine;
    bool outerKill = killRunning;
    runningRoutine = h;
    killRunning = false;
    h.resume();
    bool kill = killRunning;
    runningRoutine = outer;
    killRunning = outerKill;
    // A routine that finishes without waiting, or whose object was switched off during the run, is
    // not stored.
    if (h.done() || kill || !owner.object().activeInHierarchy()) {
        h.destroy();
        return;
    }
    RoutineEntry e{h, &owner, ObjectRef(&owner.object())};
    advanceRoutine(e);
    routines_.push_back(e);
}

void World::stopRoutines(const Behaviour* owner, const GameObject* ownerObject) {
    for (auto& e : routines_) {
        if (!e.handle) continue;
        // With an owner given, matches that behaviour's routines; without one, all routines on the
        // object.
        bool match = owner ? e.owner == owner : e.ownerObject.get() == ownerObject;
        if (!match) continue;
        // Destroying a coroutine that is not suspended is undefined behaviour, so the running one
        // is only marked.
        if (e.handle == runningRoutine) {
            killRunning = true;  // destroyed by whoever resumed it, once it suspends
            continue;
        }
        e.handle.destroy();
        // The entry is emptied, not erased, because resumeRoutines() may be looping over the list
        // by index.
        e.handle = {};
    }
}

void World::endRoutinesOf(const GameObject& o) { stopRoutines(nullptr, &o); }

void World::resumeRoutines() {
    const double now = routineClock_;
    const auto frame = engine_.time.frameCount;
    // Fixed before the loop, so routines started during this pass are left for a later frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!routines_[i].handle) continue;
        GameObject* obj = routines_[i].ownerObject.get();
        // The owner's object is gone or switched off, which ends the routine.
        if (!obj || !obj->activeInHierarchy()) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        auto& p = routines_[i].handle.promise();
        // The tolerance covers rounding in the summed clock, which could otherwise delay a wait by
        // a frame.
        bool due = (p.wait == Routine::promise_type::Wait::Seconds && now + 1e-6 >= p.resumeAt) ||
                   (p.wait == Routine::promise_type::Wait::Frame && frame >= p.resumeFrame);
        if (!due) continue;
        Routine::Handle h = routines_[i].handle;
        Routine::Handle outer = runningRoutine;
        runningRoutine = h;
        killRunning = false;
        h.resume();
        bool kill = killRunning;
        runningRoutine = outer;
        killRunning = false;
        // routines_ may have grown during resume; index i is still this entry.
        RoutineEntry& e = routines_[i];
        if (h.done() || kill) {
            h.destroy();
            e.handle = {};
        } else {
            advanceRoutine(e);
        }
    }
    // Compacts after the loop, so the indices used above stay valid while hooks and routines run.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.handle; }),
                    routines_.end());
}

}  // namespace rs
