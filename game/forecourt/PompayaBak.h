// PompayaBak: the pump's take-nozzle prompt. Switched off until a car stops at the pump; the
// player looks at the pump and takes the nozzle, which makes the nearest car's filler hittable.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class PompayaBak : public rs::Behaviour {
    RS_COMPONENT(PompayaBak)
public:
    rs::ObjectRef obje;                // the pump part the look ray must hit
    rs::ObjectRef uiCanvas;            // the take-nozzle prompt
    float etkilesimMesafesi = 3;
    rs::ObjectRef PompayiAlUI;         // the take button's object
    bool PompaOK = false;              // suppresses the look test from the take until the car leaves
    rs::Link<rs::AudioSource> ses;     // nozzle-lift sound
    rs::ObjectRef objectToTeleport;    // the pump's nozzle
    rs::ObjectRef targetObject;        // the carrier in the player's hold
    rs::ObjectRef BurayaTeleport;      // the nozzle's pose in the hold
    rs::ObjectRef PumpCollider;        // switched on while a nozzle is carried

    void onFirstFrame() override;
    void onFrame() override;
    // Scene-bound: take the nozzle.
    void PompayiTut();

    static constexpr const char* kNoFillerWarning = "\"PompaAlani\" etiketli obje bulunamadı!";
    static constexpr const char* kNoBoxWarning = "En yakın \"PompaAlani\" objesinde BoxCollider yok!";

private:
    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
};

}  // namespace game
