// Walking the objects that are active in the hierarchy, depth first in scene order, without
// allocating (the renderer and the ui module do it every frame). Switched-off subtrees are
// skipped whole. The visitor must not add, remove or re-parent objects.
#pragma once

#include "engine/core/World.h"

namespace rs {

template <class Fn>
void forEachActiveObject(GameObject& o, Fn& fn) {
    if (!o.activeInHierarchy() || o.isBeingRemoved()) return;
    fn(o);
    for (GameObject* child : o.children()) forEachActiveObject(*child, fn);
}

template <class Fn>
void forEachActiveObject(const World& world, Fn&& fn) {
    for (GameObject* root : world.roots()) forEachActiveObject(*root, fn);
}

}  // namespace rs
