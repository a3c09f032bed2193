// NotEnoughPanel: the scene object a purchaser shows when the balance is below the price. Code
// only ever switches it on; the panel's own close button (scene data) hides it again.
#pragma once

#include <string_view>

#include "engine/core/Handle.h"

namespace rs {
class Behaviour;
}

namespace game {

// Switches `panel` on. An unlinked panel is logged once for `holder`; nothing else happens.
void NotEnoughPanel(rs::Behaviour& holder, const rs::ObjectRef& panel, std::string_view fieldName);

}  // namespace game
