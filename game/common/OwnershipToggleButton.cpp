// The owned flag and the two looks of an ownership toggle button.
#include "game/common/OwnershipToggleButton.h"

#include "engine/core/Behaviour.h"
#include "engine/platform/KeyStore.h"
#include "game/common/PurchaseLinks.h"

namespace game {

// A missing key reads as 0, so a fresh store means not owned.
bool OwnershipToggleButton::owned(const rs::KeyStore& store) const { return store.getInt(ownedKey_, 0) != 0; }

void OwnershipToggleButton::setOwned(rs::KeyStore& store, bool owned) const { store.setInt(ownedKey_, owned ? 1 : 0); }

// Changes the scene and not the store, so callers pair it with setOwned. Each link is handled on
// its own; a missing image does not stop the label.
void OwnershipToggleButton::show(rs::Behaviour& holder, bool owned) const {
    switchLinked(holder, links_.thing, owned, links_.thingName);
    if (rs::Image* image = linked(holder, links_.image, links_.imageName)) image->color = owned ? kOwnedColor : kNotOwnedColor;
    if (rs::Label* label = linked(holder, links_.label, links_.labelName)) label->text = owned ? texts_.owned : texts_.notOwned;
}

}  // namespace game
