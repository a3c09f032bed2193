// Registers the world's ball games, small props, traffic cars and pedestrians with the engine's
// type registry. Safe to call more than once.
#pragma once

namespace game {
void registerWorldPropsTypes();
}
