// Registers the purchases subsystem's classes (the six buy points, the shelf tablet and the
// staff page) with the engine's type registry. Safe to call more than once.
#pragma once

namespace game {
void registerPurchasesTypes();
}
