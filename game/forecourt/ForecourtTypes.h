// Registers the forecourt's service classes (the pump attendant, the charging and wash bays'
// spawners and customer cars) with the engine's type registry. Safe to call more than once.
#pragma once

namespace game {
void registerForecourtServiceTypes();
}
