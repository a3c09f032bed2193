// Finding the scene's render settings.
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"
#include "engine/render/SceneWalk.h"

namespace rs {

RenderSettings* RenderSettings::find(const World& world) {
    RenderSettings* found = nullptr;
    forEachActiveObject(world, [&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (auto* s = o.get<RenderSettings>(); s && s->isLive()) found = s;
    });
    return found;
}

}  // namespace rs
