// Registers the navigation components with the type registry so scene files can hold them.
#pragma once

namespace rs {

// Registers NavAgent, NavSurface and NavObstacle and their fields. Safe to call more than once.
void registerNavTypes();

}  // namespace rs
