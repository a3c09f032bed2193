// The pump's nozzle moves by pose copies: re-parented under a carrier (keeping its world pose at
// that instant), then given the world position and rotation, and the local scale, of a marker.
#pragma once

#include "engine/core/Handle.h"

namespace game {

void moveNozzle(const rs::ObjectRef& nozzle, const rs::ObjectRef& carrier, const rs::ObjectRef& pose);

}  // namespace game
