// KapiKontrol: the opening zone of a double door. While the door is shut this zone's object is
// on; the player walking in shows the open button, walking out hides it. KapiOpen swings both
// leaves open with the opening sound and, a second later, switches the closing zone on and this
// zone's object off.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class KapiKontrol : public rs::Behaviour {
    RS_COMPONENT(KapiKontrol)
public:
    rs::ObjectRef KapiAcButton;        // the open button
    rs::Link<rs::Animation> kapi1;     // the two leaves
    rs::Link<rs::Animation> kapi2;
    rs::ObjectRef DigerKapiTrig;       // the closing zone's object
    rs::Link<rs::AudioSource> kapiSes;  // the opening sound

    static constexpr float kHandOverSeconds = 1;

    void onTriggerEnter(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;
    // Scene-bound: the open button.
    void KapiOpen();

private:
    rs::Routine KapiAc();
};

}  // namespace game
