// The staff page: restoring the four employees from their flags, and hiring and firing.
#include "game/purchases/EmployeeKontrol.h"

#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/common/OwnershipTogglePress.h"
#include "game/common/CoinPurchase.h"
#include "game/common/NotEnoughPanel.h"

namespace game {

// Builds the button afresh on each call, so the first-frame step and a press work from the same
// key, fee and scene links. Each link travels with its field name as text, and the two must stay
// paired.
OwnershipToggleButton EmployeeKontrol::button(Employee e) {
    using B = OwnershipToggleButton;
    switch (e) {
        case Casier:
            return B(kCasierKey, kCasierFee, B::kStaffTexts,
                     {kasiyer, "kasiyer", KasiyerButton, "KasiyerButton", KasiyerButtonText, "KasiyerButtonText"});
        case Bodyguard1:
            return B(kBodyguard1Key, kBodyguard1Fee, B::kStaffTexts,
                     {bodyguard1, "bodyguard1", bodyguard1Button, "bodyguard1Button", bodyguard1ButtonText,
                      "bodyguard1ButtonText"});
        case Bodyguard2:
            return B(kBodyguard2Key, kBodyguard2Fee, B::kStaffTexts,
                     {bodyguard2, "bodyguard2", bodyguard2Button, "bodyguard2Button", bodyguard2ButtonText,
                      "bodyguard2ButtonText"});
        // CleanerEmployee lands here, and so would an enumerator added without its own case: it
        // would act on the cleaner's flag and fee.
        default:
            return B(kCleanerKey, kCleanerFee, B::kStaffTexts,
                     {Cleaner, "Cleaner", CleanerButton, "CleanerButton", CleanerButtonText, "CleanerButtonText"});
    }
}

void EmployeeKontrol::refreshMoney() {
    mevcutPara = readBalance(store());
    MoneyLabelRefresh(readBalance(store()), {&paraText, &paraText2});
}

void EmployeeKontrol::onFirstFrame() {
    refreshMoney();
    // Runs over the enumerators 0 to 3 with kEmployees as the end mark, so a new employee has to
    // be placed before it.
    for (int e = Casier; e < kEmployees; ++e) {
        const OwnershipToggleButton b = button(static_cast<Employee>(e));
        b.show(*this, b.owned(store()));
    }
}

// The four hire methods all come through here with the page's shared balance, labels, sounds and
// panel; only the button differs.
void EmployeeKontrol::press(Employee e) {
    pressOwnershipToggle(*this, button(e),
                         {mevcutPara, paraText, paraText2, clickSes, BuySes, NotEnough, reklamScript});
}

void EmployeeKontrol::CasierHire() { press(Casier); }
void EmployeeKontrol::Bodyguard1Hire() { press(Bodyguard1); }
void EmployeeKontrol::Bodyguard2Hire() { press(Bodyguard2); }
void EmployeeKontrol::CleanerHire() { press(CleanerEmployee); }

void EmployeeKontrol::NotEnoughCoins() { NotEnoughPanel(*this, NotEnough, "NotEnough"); }

}  // namespace game
