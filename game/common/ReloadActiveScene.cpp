// The scene reload request shared by the language buttons and the end of sleep.
#include "game/common/ReloadActiveScene.h"

#include "engine/core/World.h"

namespace game {

void ReloadActiveScene(rs::World& world) { world.requestReload(); }

}  // namespace game
