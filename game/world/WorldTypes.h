// Registers the world and ambience behaviour classes (clock, day and night, weather, doors).
#pragma once

namespace game {
void registerWorldTypes();
}
