// OfflineIndicator: the step a behaviour runs late in each frame for the indicator object it
// holds: shown exactly while the device reports that no network is reachable. Shared by the
// settings menu and the shelf tablet.
#pragma once

#include "engine/core/Handle.h"

namespace rs {
class Behaviour;
}

namespace game {

// Switches `indicator` on when offline, off when online. An empty link is logged once for
// `holder` and nothing else happens.
void OfflineIndicator(rs::Behaviour& holder, const rs::ObjectRef& indicator);

}  // namespace game
