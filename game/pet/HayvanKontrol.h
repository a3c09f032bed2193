// HayvanKontrol: the dog button. It buys the pet dog for 100000 and lets it go again for free;
// the owned flag "Dog1Buy" switches the dog and the dog-command panel on and off, and the button
// shows red "LET IT GO" while the dog is owned and green "BUY" while it is not.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/Reklam.h"
#include "game/common/OwnershipToggleButton.h"

namespace game {

class HayvanKontrol : public rs::Behaviour {
    RS_COMPONENT(HayvanKontrol)
public:
    rs::ObjectRef dog;                      // the dog, carrying KopekHareket and the tag "Dog"
    rs::Link<rs::Image> dogButton;          // the dog button's image, coloured by its state
    rs::Link<rs::Label> dogButtonText;      // the dog button's label
    rs::Link<rs::Label> paraText, paraText2;  // the money labels
    rs::Link<rs::AudioSource> clickSes;     // played on letting the dog go
    rs::Link<rs::AudioSource> BuySes;       // played on buying
    int mevcutPara = 0;                     // the balance as last read from "MoneyPara"
    rs::ObjectRef NotEnough;                // shown when the balance is short
    rs::Link<Reklam> reklamScript;          // asked for an interstitial after a purchase
    rs::ObjectRef KopekCagirma;             // the dog-command panel

    static constexpr int kPrice = 100000;
    static constexpr const char* kOwnedKey = "Dog1Buy";

    void onFirstFrame() override;

    // Scene-bound: the press of the dog button.
    void Dog1Buy();
    // Scene-bound: shows the not-enough panel.
    void NotEnoughCoins();

private:
    // The dog button over this behaviour's links; it lives only as long as one step.
    OwnershipToggleButton button();
    void refreshMoney();
};

}  // namespace game
