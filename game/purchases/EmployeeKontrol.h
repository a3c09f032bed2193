// EmployeeKontrol: the staff page, one button per employee (the cashier, bodyguard 1, bodyguard
// 2, the cleaner). Each is an OwnershipToggleButton: while the employee is not hired it reads
// "HIRE" on green and hires for a one-time fee by the buy rule, then asks for an interstitial;
// while hired it reads "FIRE !" on red and fires for free. There are no wages and no refunds.
// The first-frame step switches the four staff objects and buttons to match their flags, so
// the behaviour belongs on an object that is on when the scene loads.
#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/Reklam.h"
#include "game/common/OwnershipToggleButton.h"

namespace game {

class EmployeeKontrol : public rs::Behaviour {
    RS_COMPONENT(EmployeeKontrol)
public:
    // Owned flags (read also by the market and the incidents) and the one-time fees.
    static constexpr const char* kCasierKey = "EmployeeCasier";
    static constexpr const char* kBodyguard1Key = "Bodyguard1";
    static constexpr const char* kBodyguard2Key = "Bodyguard2";
    static constexpr const char* kCleanerKey = "Cleaner";
    static constexpr int kCasierFee = 25000;
    static constexpr int kBodyguard1Fee = 10000;
    static constexpr int kBodyguard2Fee = 20000;
    static constexpr int kCleanerFee = 10000;

    rs::ObjectRef kasiyer;
    rs::Link<rs::Image> KasiyerButton;
    rs::Link<rs::Label> KasiyerButtonText;
    rs::ObjectRef bodyguard1;
    rs::Link<rs::Image> bodyguard1Button;
    rs::Link<rs::Label> bodyguard1ButtonText;
    rs::ObjectRef bodyguard2;
    rs::Link<rs::Image> bodyguard2Button;
    rs::Link<rs::Label> bodyguard2ButtonText;
    rs::ObjectRef Cleaner;
    rs::Link<rs::Image> CleanerButton;
    rs::Link<rs::Label> CleanerButtonText;
    rs::Link<rs::Label> paraText, paraText2;
    rs::Link<rs::AudioSource> clickSes;  // played on firing
    rs::Link<rs::AudioSource> BuySes;    // played on hiring
    int mevcutPara = 0;                  // the balance as last read
    rs::ObjectRef NotEnough;             // the page's not-enough panel
    rs::Link<Reklam> reklamScript;

    void onFirstFrame() override;

    // Scene-bound: the four employees' buttons.
    void CasierHire();
    void Bodyguard1Hire();
    void Bodyguard2Hire();
    void CleanerHire();
    // Scene-bound: shows the not-enough panel.
    void NotEnoughCoins();
    // Scene-bound: does nothing; no wages are ever deducted.
    void ParaKes() {}

private:
    enum Employee { Casier, Bodyguard1, Bodyguard2, CleanerEmployee, kEmployees };
    OwnershipToggleButton button(Employee e);
    void press(Employee e);
    void refreshMoney();
};

}  // namespace game
