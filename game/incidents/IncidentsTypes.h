// Registration of the station incidents' classes: the thief, his spawner and the bodyguards,
// the beggar, and the garbage with its spawner, bin and cleaner.
#pragma once

namespace game {

// Adds the incident classes with their scene fields and scene-bound operations to the type
// registry (later calls do nothing). Call after the engine types.
void registerIncidentsTypes();

}  // namespace game
