// World: one loaded scene. Owns its objects, runs the frame loop and the routines, keeps the tag
// index and the step lists, and hosts the engine modules (physics, navigation, ...) as systems.
//
// A frame (World::frame):
//   1. due first-frame steps
//   2. physics: as many fixed 0.02 s steps as the scaled frame time calls for (none while the time
//      scale is 0). Each: behaviours' physics steps, then every system's physicsStep (navigation
//      moves agents, physics moves bodies and collects trigger events), then trigger delivery.
//   3. due first-frame steps again (behaviours that became live during physics), per-frame steps
//   4. routines whose wait is over resume
//   5. late steps, then every system's lateFrame
//   6. removals take effect
// Frame time is capped at 0.333 s before scaling.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace rs {

// An engine module that lives in the world and takes part in its frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void physicsStep(float dt) {}
    virtual void lateFrame() {}
    // After a scene load has created every object, before the first frame.
    virtual void sceneLoaded() {}

    // Wall-clock seconds spent in physicsStep while the world's profiling is on (benchmarks).
    double profiledStepSeconds = 0;
};

class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }
    const Time& time() const { return engine_.time; }

    // Creates an object (active unless the caller switches it off). While the world is loading,
    // creation steps wait for finishLoading(); otherwise they run when the object is active.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Copies an object tree (a template). The copy gets the source's active flag, is placed at
    // `position`/`rotation` in world space under `parent` (nullptr: scene root), and its links
    // into the source tree point into the copy. `setActive(true)` on it runs its creation steps.
    GameObject& copy(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    // Marks an object (and its children) for removal at the end of the frame.
    void remove(GameObject& object);

    // Scene loading: objects made while loading get their creation steps, in scene order, only
    // when finishLoading() is called; then their live hooks run.
    void beginLoading() { loading_ = true; }
    void finishLoading();
    bool isLoading() const { return loading_; }

    // Runs one frame of `unscaledSeconds` real time.
    void frame(float unscaledSeconds);

    // Finding. By tag: active objects only. By path: names from the roots, also inactive.
    GameObject* findByTag(const std::string& tag) const;
    std::vector<GameObject*> findAllByTag(const std::string& tag) const;
    GameObject* findByPath(const std::string& path) const;
    GameObject* findById(const std::string& id) const;
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject([&](GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return;
            for (const auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }
    // Depth-first, scene order (roots in creation order, children in child order).
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return liveObjects_; }

    // Systems (engine modules), looked up by type.
    template <class S>
    S* system() const {
        auto it = systems_.find(std::type_index(typeid(S)));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class S>
    S& addSystem(std::unique_ptr<S> s) {
        S& ref = *s;
        systems_[std::type_index(typeid(S))] = s.get();
        systemOrder_.push_back(std::move(s));
        return ref;
    }

    // Benchmarks: while on, each system's physics steps are timed into its profiledStepSeconds.
    void setProfiling(bool on) { profiling_ = on; }
    bool profiling() const { return profiling_; }

    // Live components of the kinds a module visits every frame (canvases, cameras, meshes, ...),
    // kept as they go live and stop being live so that module need not walk the scene. A kind
    // is tracked when its class calls track() from componentLive. The list is in the order the
    // components went live, not scene order; `version` changes whenever the list does.
    struct LiveList {
        std::vector<Component*> items;
        std::uint64_t version = 0;
    };
    template <class T>
    const LiveList& live() const {
        return liveList(std::type_index(typeid(T)));
    }
    template <class T>
    void track(T& component, bool isLive) {
        setTracked(std::type_index(typeid(T)), component, isLive);
    }

    // Reload requests are carried out by whoever runs the world (the app), after the frame.
    void requestReload() { reloadRequested_ = true; }
    bool reloadRequested() const { return reloadRequested_; }

    // Trigger delivery for the physics module: calls the phase's step on every live behaviour
    // of `target` that overrides a trigger step.
    enum class TriggerPhase { Enter, Stay, Leave };
    void dispatchTrigger(GameObject& target, TriggerPhase phase, Collider& other);

    // Used by Handle.cpp.
    GameObject* resolve(std::uint32_t index, std::uint32_t generation) const;

    // Routines waiting in this world (for tests).
    std::size_t routineCount() const {
        std::size_t n = 0;
        for (const auto& e : routines_) n += e.handle ? 1 : 0;  // ended ones wait to be swept
        return n;
    }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct RoutineEntry {
        Routine::Handle handle;
        Behaviour* owner;
        ObjectRef ownerObject;
    };

    void setActiveInHierarchy(GameObject& o, bool active);
    void createComponents(GameObject& o);
    void setLive(Component& c, bool live);
    void queueStart(Behaviour& b);
    void runPendingStarts();
    void startRoutine(Behaviour& owner, Routine routine);
    void stopRoutines(const Behaviour* owner, const GameObject* ownerObject);
    void advanceRoutine(RoutineEntry& e);
    void resumeRoutines();
    void endRoutinesOf(const GameObject& o);
    void processRemovals();
    void destroyObject(GameObject& o);
    void tagChanged(GameObject& o, const std::string& oldTag);
    void registerBehaviour(Behaviour& b);
    const LiveList& liveList(std::type_index type) const;
    void setTracked(std::type_index type, Component& c, bool isLive);

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<GameObject*> roots_;
    std::size_t liveObjects_ = 0;
    bool loading_ = false;
    bool reloadRequested_ = false;
    std::vector<GameObject*> pendingLoad_;  // objects made while loading, in creation order

    std::vector<Behaviour*> frameList_, lateList_, physicsList_;
    std::vector<Behaviour*> pendingStarts_;
    bool stepListsDirty_ = false;
    std::vector<RoutineEntry> routines_;
    // Links, not pointers: an object queued during a removal batch may be freed with an
    // ancestor before its turn comes.
    std::vector<ObjectRef> pendingRemoval_;
    std::unordered_map<std::string, std::vector<ObjectRef>> tagIndex_;

    mutable std::unordered_map<std::type_index, LiveList> liveLists_;
    std::unordered_map<std::type_index, WorldSystem*> systems_;
    std::vector<std::unique_ptr<WorldSystem>> systemOrder_;
    float physicsAccumulator_ = 0;
    bool profiling_ = false;
    // Scaled seconds summed in double: routine waits compare against it, so a float clock's
    // rounding does not make a wait of N frames' worth of time resume a frame late.
    double routineClock_ = 0;
};

// Defines Class::componentLive to keep the world's live list of that class.
#define RS_TRACK_LIVE(Class) \
    void Class::componentLive(bool isLive) { world().track(*this, isLive); }

}  // namespace rs
