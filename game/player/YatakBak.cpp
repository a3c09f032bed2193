// The bed's sleep: wake-up flag, overlay and sound for 10 seconds, full fatigue, scene reload.
#include "game/player/YatakBak.h"

#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"
#include "game/common/ReloadActiveScene.h"
#include "game/player/YorgunlukController.h"

namespace game {

// Runs a bed's sleep: Uyu() writes the stored keys at once, then starts a routine that spans the
// wait and ends in the scene reload.
void YatakBak::onFirstFrame() { kamera = rs::Camera::main(world()); }

void YatakBak::Uyu() {
    store().setInt("Uyuyor", 1);
    // With any other index the stored spawn stays as it was, and the sleep still runs.
    if (HangiYatak == 0 || HangiYatak == 1) store().setInt("KarakterSpawn", HangiYatak);
    startRoutine(Uyuyor());
}

rs::Routine YatakBak::Uyuyor() {
    if (rs::GameObject* overlay = UyuGameobject.get()) overlay->setActive(true);
    else warnOnce("UyuGameobject", "YatakBak: UyuGameobject is not linked");
    if (rs::AudioSource* s = SleepSound.get()) s->play();
    co_await rs::waitSeconds(kSleepSeconds);

    // The link is resolved again because the object may have gone during the wait.
    if (rs::AudioSource* s = SleepSound.get()) s->stop();
    if (YorgunlukController* bars = script2.get()) bars->yorgunlukDegeri = 1;
    else warnOnce("script2", "YatakBak: script2 is not linked");
    ReloadActiveScene(world());
}

}  // namespace game
