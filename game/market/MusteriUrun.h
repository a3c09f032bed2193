// MusteriUrun: speaks for a market customer. It writes the customer's "Waiting ..." status text
// in the chosen language and carries out the answer: Yes sends the customer out and pays 15 to
// 79 through PaymentFeedback, No sends it out without paying. With the cashier hired it serves
// the customer by itself: the spawner is armed at the arrival and 2 s later the customer leaves
// and pays as on Yes.
// A customer is answered once: a second answer (or the cashier's turn after an answer) changes
// nothing, so it can neither walk out twice nor pay twice. The answer buttons themselves also
// close the request panel and arm the spawner (scene bindings).
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace game {

class YayaSpawner1;
class YuruMusteri;
class YuruMusteriGeri;

class MusteriUrun : public rs::Behaviour {
    RS_COMPONENT(MusteriUrun)
public:
    std::vector<rs::Link<rs::AudioSource>> ThanksSesler;  // one plays at random when paying
    rs::ObjectRef SmileEmoji;               // shown during the payment
    rs::Link<rs::Label> paraText;           // the money label refreshed after the payment
    rs::ObjectRef MoneyKazanObject;         // the earned-money popup
    rs::Link<rs::Animation> MoneyKazanAnim;
    rs::Link<rs::Label> MoneyKazanText;     // the popup's amount
    rs::Link<rs::AudioSource> MoneyEarn;
    rs::Link<rs::Animation> AllMoneyAnim;   // the balance's animation at the end
    rs::Link<YuruMusteri> scriptOld;        // the walk in
    rs::Link<YuruMusteriGeri> script;       // the walk out
    int eklenenPara = 0;                    // the last payment; written by PaymentFeedback
    rs::Link<rs::Text3D> MusteriDurumText;  // the status text
    rs::Link<YayaSpawner1> yayaSpawnScript;

    static constexpr int kPaymentLow = 15;
    static constexpr int kPaymentHigh = 79;  // included

    void onFirstFrame() override;
    // Scene-bound: the request panel's Yes and No buttons.
    void UrunYES();
    void UrunNO();
    // Called by the walk in when the customer reaches the till while the cashier is hired.
    void CasierUrunVer();

    bool answered() const { return answered_; }

private:
    // The walk in off, the walk out on, AgentFalse, StartON. False when already answered.
    bool sendOut();
    rs::Routine UrunSatinAl();
    rs::Routine CasierUrun();

    bool answered_ = false;
};

}  // namespace game
