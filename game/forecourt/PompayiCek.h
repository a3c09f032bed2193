// PompayiCek: the car's hang-up prompt, shown once the tank is full. Hanging the nozzle up puts
// it back on the pump and runs the customer's payment, after which the car leaves.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace game {

class BenzinliktenGidenAraba;

class PompayiCek : public rs::Behaviour {
    RS_COMPONENT(PompayiCek)
public:
    rs::ObjectRef obje;                  // the hang-up point the look ray must hit
    rs::ObjectRef uiCanvas;              // the hang-up prompt
    float etkilesimMesafesi = 3;
    rs::ObjectRef PompayiAlUI;           // the hang-up button's object
    bool PompaOK = false;                // suppresses the look test from the hang-up on
    rs::Link<rs::AudioSource> ses;       // hang-up sound
    rs::Link<rs::AudioSource> ArabaSesi; // the car's engine sound, back on when the car leaves
    rs::Link<rs::Text3D> DurumTexti;     // the car's status text, switched off at the hang-up
    rs::Link<BenzinliktenGidenAraba> script;  // the car's leaving behaviour
    rs::ObjectRef objectToTeleport;      // the pump's nozzle
    rs::ObjectRef targetObject;          // the nozzle's home carrier on the pump
    rs::ObjectRef BurayaTeleport;        // the nozzle's rest pose on the pump
    std::vector<rs::Link<rs::AudioSource>> ThanksSesler;
    rs::Link<rs::AudioSource> MoneyEarn;
    rs::ObjectRef MoneyKazanObject;      // earned-money popup
    rs::Link<rs::Animation> MoneyKazanAnim;
    rs::Link<rs::Label> MoneyKazanText;
    rs::Link<rs::Animation> AllMoneyAnim;
    rs::Link<rs::Label> paraText;        // the money label this class refreshes
    rs::ObjectRef SmileEmoji;
    int eklenenPara = 0;                 // the amount of the last payment
    rs::Link<rs::BoxCollider> pompaBakBoxCollider;  // the pump's own box collider

    void onFirstFrame() override;
    void onFrame() override;
    // Scene-bound: hang the nozzle up; the customer pays 50 to 150.
    void PompayiCek2();

    static constexpr int kPaymentLow = 50;
    static constexpr int kPaymentHigh = 150;

private:
    rs::Routine PompaCekBeklet();

    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
};

}  // namespace game
