// KapiKontrolClose: the closing zone of a double door, the opening zone's twin. KapiClose swings
// both leaves shut and, a second later, plays the closing sound, switches the opening zone on
// and this zone's object off.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class KapiKontrolClose : public rs::Behaviour {
    RS_COMPONENT(KapiKontrolClose)
public:
    rs::ObjectRef KapiKapaButton;      // the close button
    rs::Link<rs::Animation> kapi1;     // the two leaves
    rs::Link<rs::Animation> kapi2;
    rs::ObjectRef DigerKapiTrig2;      // the opening zone's object
    rs::Link<rs::AudioSource> kapiSes;  // the closing sound

    static constexpr float kHandOverSeconds = 1;

    void onTriggerEnter(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;
    // Scene-bound: the close button.
    void KapiClose();

private:
    rs::Routine KapiKapa();
};

}  // namespace game
