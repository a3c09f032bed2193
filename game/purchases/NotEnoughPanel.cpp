// Showing a purchaser's not-enough panel.
#include "game/purchases/NotEnoughPanel.h"

#include "game/purchases/PurchaseLinks.h"

namespace game {

void NotEnoughPanel(rs::Behaviour& holder, const rs::ObjectRef& panel, std::string_view fieldName) {
    switchLinked(holder, panel, true, fieldName);
}

}  // namespace game
