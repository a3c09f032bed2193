// Dilenci: the beggar who stands at the station. His prompt shows his dialog while the player
// looks at him within reach; a gift of 10, 50 or 100 that the balance covers is taken from the
// money, a sound plays and the dialog gives way to his thanks. DilenciDon turns him slowly to
// face `target`. His eleven texts are written once, in the first frame, in the chosen language.
// When a reply closes his canvas while the player still looks at him, it stays closed until the
// player looks away (anything but a hit on him), so the conversation ends as the reply says.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace game {

class Dilenci : public rs::Behaviour {
    RS_COMPONENT(Dilenci)
public:
    rs::ObjectRef obje;      // target of the prompt
    rs::ObjectRef uiCanvas;  // the prompt canvas holding the dialog and the thanks
    float etkilesimMesafesi = 3;
    rs::Link<rs::Label> paraText, paraText2;
    int mevcutPara = 0;      // the balance read at the last gift press, less the gift if given
    rs::Link<rs::AudioSource> DilenciSound;
    rs::ObjectRef DilenciDiyalog;  // plea, refusal and gifts
    rs::ObjectRef DilenciThanks;   // thanks line and two replies
    float turnSpeed = 0.35f;       // growth of the turn's interpolation factor per second
    rs::ObjectRef target;          // what DilenciDon turns him to face
    rs::Link<rs::Label> d1, d2, d3, d4, d5, d6, d7, d8, d9, d10;
    rs::Link<rs::Text3D> d11;      // his name in the world

    void onFirstFrame() override;
    void onFrame() override;

    // Scene-bound: the three gifts and the turn.
    void ParaVer10();
    void ParaVer50();
    void ParaVer100();
    void DilenciDon();

private:
    void giveMoney(int amount);
    void writeTexts(int language);
    rs::Routine TurnToTarget();

    rs::Link<rs::Camera> kamera;
    bool shownByLook_ = false;   // the last look test left the canvas shown
    bool closedByReply_ = false;  // closed from outside while looked at; waits for a look away
};

}  // namespace game
