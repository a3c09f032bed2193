// CekCek: an animated object that one button shows and plays and another hides and stops.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class CekCek : public rs::Behaviour {
    RS_COMPONENT(CekCek)
public:
    static constexpr const char* kClip = "CekCek";

    rs::ObjectRef CekCekGame;                  // the animated object
    rs::Link<rs::ParticleEffect> particleSystem;  // kept for the scene; nothing uses it
    rs::Link<rs::Animation> CekCekAnim;        // holds the clip "CekCek"

    // Scene-bound buttons: show and play, hide and stop.
    void CekCekOynat();
    void CekCekOynatNO();
};

}  // namespace game
