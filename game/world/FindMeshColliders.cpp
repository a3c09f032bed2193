// Listing the scene's mesh colliders in the log.
#include "game/world/FindMeshColliders.h"

#include <cstring>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// Visits the world's objects once and checks their components by class name, so an object carrying
// two mesh colliders is named on two lines.
void FindMeshColliders::onFirstFrame() {
    world().forEachObject([](rs::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (std::strcmp(c->typeName(), kMeshColliderType) == 0) rs::log::info(std::string(kLine) + o.name());
    });
}

}  // namespace game
