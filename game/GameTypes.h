// Registers every game behaviour class with the engine's type registry (once, at start-up).
#pragma once

namespace game {
void registerGameTypes();
}
