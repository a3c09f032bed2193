// MusteriBak: the waiting market customer's look-at prompt. It tests only while armed
// (scriptAktif, set when the customer waits at the till and cleared by attending); while
// disarmed the attend prompt keeps whatever state it has.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class MusteriBak : public rs::Behaviour {
    RS_COMPONENT(MusteriBak)
public:
    rs::ObjectRef obje;       // the part of the customer the look ray must hit
    rs::ObjectRef uiCanvas;   // the attend prompt; its button calls YuruMusteri.IlgilenMusteri
    float etkilesimMesafesi = 3;
    bool scriptAktif = false;  // armed: the look test runs

    void onFirstFrame() override;
    void onFrame() override;

private:
    rs::Link<rs::Camera> kamera;  // the main camera
};

}  // namespace game
