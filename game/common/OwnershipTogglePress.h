// The press of an OwnershipToggleButton on a page that owns things (the staff page, the dog
// button). An owned thing is released for free: flag cleared, button shown as not owned, the
// companion object (if any) switched off, the click played. Otherwise the buy rule runs on the
// balance read now: short, the not-enough panel; enough, flag set, button shown as owned, the
// buy sound, the fee off the balance, the money labels rewritten, the companion switched on and
// an interstitial asked for.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/Reklam.h"
#include "game/common/OwnershipToggleButton.h"

namespace rs {
class Behaviour;
}

namespace game {

// The page's own scene fields the press uses; references into the page, so this lives no
// longer than one step of it.
struct OwnershipPage {
    int& mevcutPara;  // the balance as last read, kept up to date by the press
    rs::Link<rs::Label>& paraText;
    rs::Link<rs::Label>& paraText2;
    rs::Link<rs::AudioSource>& clickSes;  // played on releasing
    rs::Link<rs::AudioSource>& BuySes;    // played on buying
    rs::ObjectRef& NotEnough;             // shown when the balance is short
    rs::Link<Reklam>& reklamScript;       // asked for an interstitial after buying
};

// Presses `button` for `page` on behalf of `holder` (missing links are logged once there).
// `companion` may be null: nothing more is switched; `companionName` names it in log lines.
void pressOwnershipToggle(rs::Behaviour& holder, const OwnershipToggleButton& button, const OwnershipPage& page,
                          const rs::ObjectRef* companion = nullptr, std::string_view companionName = {});

}  // namespace game
