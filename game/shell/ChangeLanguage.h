// ChangeLanguage: the nine language buttons. Each plays the click, writes its value to
// "Language" (0 English .. 8 Russian, see UiLanguage.h) and reloads the scene, after which
// every text the code writes follows the new language. The store is not flushed here.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class ChangeLanguage : public rs::Behaviour {
    RS_COMPONENT(ChangeLanguage)
public:
    rs::Link<rs::AudioSource> ses;  // the buttons' click

    // Scene-bound, one per button.
    void ChangeLangEN();
    void ChangeLangTR();
    void ChangeLangPortekiz();
    void ChangeLangAlmanca();
    void ChangeLangEndonez();
    void ChangeLangFransızca();  // spelled with a dotless i
    void ChangeLangIspanyolca();
    void ChangeLangRomanca();
    void ChangeLangRusca();

private:
    void choose(int language);
};

}  // namespace game
