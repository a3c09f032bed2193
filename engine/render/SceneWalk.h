// Walking the objects that are active in the hierarchy, depth first in scene order, without
// allocating, and putting a world's live list of a kind (World::live) into scene order. Scene
// order: roots in creation order, children in child order, a parent before its children.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace rs {

template <class Fn>
void forEachActiveObject(GameObject& o, Fn& fn) {
    if (!o.activeInHierarchy() || o.isBeingRemoved()) return;
    fn(o);
    for (GameObject* child : o.children()) forEachActiveObject(*child, fn);
}

// The visitor must not add, remove or re-parent objects. Switched-off subtrees are skipped.
template <class Fn>
void forEachActiveObject(const World& world, Fn&& fn) {
    for (GameObject* root : world.roots()) forEachActiveObject(*root, fn);
}

// True when the object or one of its ancestors is to be removed at the end of the frame: from
// then on it is neither drawn nor laid out.
inline bool goingAway(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->isBeingRemoved()) return true;
    return false;
}

// The object's place in scene order: its index among the roots, then among each parent's
// children, root first. Places compare lexicographically.
inline void scenePlace(const World& world, const GameObject& o, std::vector<std::uint32_t>& out) {
    out.clear();
    for (const GameObject* p = &o; p; p = p->parent()) {
        const auto& siblings = p->parent() ? p->parent()->children() : world.roots();
        out.push_back(static_cast<std::uint32_t>(std::find(siblings.begin(), siblings.end(), p) - siblings.begin()));
    }
    std::reverse(out.begin(), out.end());
}

// A world's live components of class T in scene order, sorted again only when the list
// changed. Re-parenting a live component's object does not re-sort it.
template <class T>
class SceneOrdered {
public:
    const std::vector<T*>& get(const World& world) {
        const World::LiveList& list = world.template live<T>();
        if (list.version == version_ && &world == world_ && items_.size() == list.items.size()) return items_;
        world_ = &world;
        version_ = list.version;
        places_.resize(list.items.size());
        order_.resize(list.items.size());
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            scenePlace(world, list.items[i]->object(), places_[i]);
            order_[i] = i;
        }
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return places_[a] < places_[b]; });
        items_.clear();
        for (std::size_t i : order_) items_.push_back(static_cast<T*>(list.items[i]));
        return items_;
    }

private:
    const World* world_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<T*> items_;
    std::vector<std::vector<std::uint32_t>> places_;
    std::vector<std::size_t> order_;
};

// The first live component of class T in scene order that `accept` takes, or nullptr.
template <class T, class Accept>
T* firstInSceneOrder(const World& world, Accept&& accept) {
    T* best = nullptr;
    std::vector<std::uint32_t> bestPlace, place;
    for (Component* c : world.template live<T>().items) {
        auto* t = static_cast<T*>(c);
        if (goingAway(t->object()) || !accept(*t)) continue;
        if (!best) {
            best = t;
            continue;
        }
        if (bestPlace.empty()) scenePlace(world, best->object(), bestPlace);
        scenePlace(world, t->object(), place);
        if (place < bestPlace) {
            best = t;
            bestPlace.swap(place);
        }
    }
    return best;
}

}  // namespace rs
