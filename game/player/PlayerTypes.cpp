// The player's look and needs behaviour classes and their scene fields and operations.
#include "game/player/PlayerTypes.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

void registerPlayerTypes() {}

}  // namespace game
