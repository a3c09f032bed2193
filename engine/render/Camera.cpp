// Finding the scene's main camera. Many systems ask every frame (ui layout, audio listener,
// renderer), so the last answer is kept and only checked, not searched again, while it holds.
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace rs {

namespace {

bool isMainCamera(const GameObject& o, Camera*& out) {
    if (!o.activeInHierarchy() || o.isBeingRemoved()) return false;
    for (const auto& c : o.components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->isMain && cam->isLive()) {
            out = cam;
            return true;
        }
    return false;
}

}  // namespace

Camera* Camera::main(const World& world) {
    // One cached answer for the last world asked; a link reads empty once its object is gone.
    static const World* cachedWorld = nullptr;
    static ObjectRef cachedObject;
    Camera* found = nullptr;
    if (cachedWorld == &world)
        if (GameObject* o = cachedObject.get(); o && isMainCamera(*o, found)) return found;
    world.forEachObject([&](GameObject& o) {
        if (!found) isMainCamera(o, found);
    });
    cachedWorld = &world;
    cachedObject = found ? ObjectRef(&found->object()) : ObjectRef();
    return found;
}

}  // namespace rs
