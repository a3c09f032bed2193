// YatakBak: a bed. Its sleep button (and the forced sleep of YorgunlukController) calls Uyu():
// the wake-up flag "Uyuyor" and the bed's index "KarakterSpawn" are written, the sleep overlay
// shows with the sleep sound for 10 seconds, then fatigue is set full and the scene reloads, so
// the next load resumes in the game world in the morning.
// Most fields are the bed's scene data that no step reads; they are kept for the scene.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class YorgunlukController;

class YatakBak : public rs::Behaviour {
    RS_COMPONENT(YatakBak)
public:
    int HangiYatak = 0;  // which bed: 0 or 1
    rs::ObjectRef karakter, DefSpawnPoint, SpawnPoint2;
    rs::ObjectRef obje;
    rs::ObjectRef uiCanvas;
    float etkilesimMesafesi = 3;
    rs::ObjectRef script;       // the sky's time controller
    rs::ObjectRef YatakUyari;
    rs::ObjectRef UyuGameobject;            // the sleep overlay
    rs::Link<rs::AudioSource> SleepSound;
    rs::Link<YorgunlukController> script2;  // the bars whose fatigue the sleep refills

    void onFirstFrame() override;
    // The sleep button. No guard: a second call while asleep starts a second sleep.
    void Uyu();

    static constexpr float kSleepSeconds = 10;

private:
    rs::Routine Uyuyor();

    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
};

}  // namespace game
