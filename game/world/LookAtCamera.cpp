// Turning a prop to face the main camera.
#include "game/world/LookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

// Looks the main camera up once, then turns the object towards it each frame.
void LookAtCamera::onFirstFrame() {
    if (rs::Camera* cam = rs::Camera::main(world())) targetCamera = &cam->object();
}

void LookAtCamera::onFrame() {
    rs::GameObject* cam = targetCamera.get();
    if (!cam) {
        warnOnce("targetCamera", "LookAtCamera: sahnede ana kamera yok");
        return;
    }
    rs::GameObject& o = object();
    rs::Vec3 offset = cam->position() - o.position();
    offset.y = 0;
    // Below about 0.00001 units of horizontal distance there is no usable direction to normalise.
    if (offset.lengthSquared() < 1e-10f) return;
    // Negated to point away from the camera: an offset of (0, 0, -4) gives forward (0, 0, 4).
    o.setRotation(rs::Quat::lookRotation(-offset, {0, 1, 0}));
}

}  // namespace game
