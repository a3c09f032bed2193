// Finding the scene's main camera.
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace rs {

Camera* Camera::main(const World& world) {
    Camera* found = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->isMain && cam->isLive()) {
                found = cam;
                return;
            }
    });
    return found;
}

}  // namespace rs
