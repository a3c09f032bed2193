// A customer's answers, its payment and the cashier's service.
#include "game/market/MusteriUrun.h"

#include "engine/platform/KeyStore.h"
#include "game/common/PaymentFeedback.h"
#include "game/market/YayaSpawner1.h"
#include "game/market/YuruMusteri.h"
#include "game/market/YuruMusteriGeri.h"
#include "game/shell/UiLanguage.h"

namespace game {

// Writes the waiting text and carries out a customer's answer. Yes, No and the cashier's service
// all pass through sendOut, where answered_ lets only the first one through. Its result tells Yes
// and the cashier whether to start the payment.
void MusteriUrun::onFirstFrame() {
    if (rs::Text3D* status = MusteriDurumText.get())
        status->text = pickText(WaitingStatusTexts, store().getInt(kLanguageKey, 0));
    else
        warnOnce("MusteriDurumText", "MusteriUrun: MusteriDurumText yok");
}

void MusteriUrun::UrunYES() {
    if (sendOut()) startRoutine(UrunSatinAl());
}

void MusteriUrun::UrunNO() { sendOut(); }

void MusteriUrun::CasierUrunVer() { startRoutine(CasierUrun()); }

bool MusteriUrun::sendOut() {
    if (answered_) return false;
    answered_ = true;
    if (YuruMusteri* in = scriptOld.get())
        in->setEnabled(false);
    else
        warnOnce("scriptOld", "MusteriUrun: scriptOld (YuruMusteri) yok");
    if (YuruMusteriGeri* out = script.get()) {
        // AgentFalse releases the agent that the till stopped, then StartON gives it the exit
        // route. Both are called here rather than left to the component's first frame, which runs
        // StartON only.
        out->setEnabled(true);
        out->AgentFalse();
        out->StartON();
    } else {
        warnOnce("script", "MusteriUrun: script (YuruMusteriGeri) yok, müşteri çıkamıyor");
    }
    return true;
}

rs::Routine MusteriUrun::UrunSatinAl() { return PaymentFeedback(*this, kPaymentLow, kPaymentHigh, {}); }

rs::Routine MusteriUrun::CasierUrun() {
    // The spawner is armed before the wait and whatever sendOut later returns, so the next
    // customer does not depend on who serves this one.
    if (YayaSpawner1* spawner = yayaSpawnScript.get())
        spawner->canSpawn = true;
    else
        warnOnce("yayaSpawnScript", "MusteriUrun: yayaSpawnScript yok, yeni müşteri gelemez");
    co_await rs::waitSeconds(2.0f);
    // The player may have answered during the two seconds; sendOut then returns false and no
    // second payment starts.
    if (sendOut()) startRoutine(UrunSatinAl());
}

}  // namespace game
