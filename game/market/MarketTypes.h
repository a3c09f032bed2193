// Registration of the market's behaviour classes (customers, their spawner, the sliding door).
#pragma once

namespace game {

// Adds the market classes with their scene fields and scene-bound operations to the type
// registry (later calls do nothing). Call after the engine types.
void registerMarketTypes();

}  // namespace game
