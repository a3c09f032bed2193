// BuyPoint: a zone on the station grounds where the player spends coins on one thing. The zone
// shows its panel while the player stands in it (every entry refreshes the money labels), the
// price label shows the price, and a buy button bound to the slot's buy method pays by the buy
// rule, records the slot under its owned key for good, plays the sound and confetti, hides the
// buy group and the two markers, unlocks what was bought and asks for an interstitial advert.
// The creation step repeats the unlock of an owned slot at every load.
//
// The six buy-point classes derive from this one; they differ only in their keys, their number
// of slots and what a purchase switches (unlock()).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/Reklam.h"

namespace game {

class BuyPoint : public rs::Behaviour {
public:
    // Scene fields, common to the six classes.
    int UrunNo = 0;                        // the slot this instance restores at load
    rs::ObjectRef objectToActivate;        // the zone's panel
    rs::Link<rs::Label> paraText, paraText2;  // the money labels
    int Fiyat = 0;                         // price in coins
    rs::Link<rs::Label> FiyatText;         // shows the price
    rs::Link<rs::AudioSource> BuySound;
    rs::Link<rs::ParticleEffect> konfeti;
    rs::ObjectRef UrunAlGenel;             // the buy group, switched off by a purchase
    rs::ObjectRef DolarText;               // the floating price marker
    rs::ObjectRef cylinderText;            // the cylinder marker
    rs::Link<Reklam> reklamScript;
    rs::ObjectRef NotEnoughGame;           // this zone's not-enough panel

    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;

    // Scene-bound (each class registers it): switches NotEnoughGame on.
    void NotEnough();

    // The balance read at the start of the last buy; after a purchase, the new balance.
    int mevcutPara() const { return mevcutPara_; }

protected:
    // Where a class's unlock step stands among the purchase's steps.
    enum class UnlockAt { None, BeforeRefresh, AfterRefresh };

    // The owned key of `slot`, or nullptr when the class has no such slot.
    virtual const char* slotKey(int slot) const = 0;
    // What buying (and, at load, owning) `slot` switches.
    virtual void unlock(int slot) { (void)slot; }

    // One buy method: `slot` names the key written and the unlock; UrunNo is not read.
    void buySlot(int slot, UnlockAt at);

private:
    void refreshMoneyLabels();

    int mevcutPara_ = 0;
};

}  // namespace game
