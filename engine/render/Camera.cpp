// Finding the scene's main camera. Many systems ask every frame (ui layout, audio listener,
// renderer, look-at prompts), so the answer comes from the world's short list of live cameras,
// never from a walk of the scene, whether or not a main camera exists.
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/SceneWalk.h"

namespace rs {

Camera* Camera::main(const World& world) {
    return firstInSceneOrder<Camera>(world, [](const Camera& c) { return c.isMain; });
}

RS_TRACK_LIVE(Camera)

}  // namespace rs
