// Showing a purchaser's not-enough panel.
#include "game/common/NotEnoughPanel.h"

#include "game/common/PurchaseLinks.h"

namespace game {

void NotEnoughPanel(rs::Behaviour& holder, const rs::ObjectRef& panel, std::string_view fieldName) {
    switchLinked(holder, panel, true, fieldName);
}

}  // namespace game
