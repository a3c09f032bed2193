// The game shell's behaviour classes and their scene fields and operations.
#include "game/shell/ShellTypes.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

void registerShellTypes() {}

}  // namespace game
