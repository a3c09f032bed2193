// TutorialBenzinName: the first-run tutorial in which the player names the station. The name
// goes onto the three station-name signs and into "SavedText" on every edit; OK brings back
// the heads-up parts hidden while the tutorial is up and stores "TutorialFirst" = 1.
// It sits on the tutorial panel, which stays inactive until Play shows it, so its creation
// step (the fade and the hiding) runs only when the tutorial is shown.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace game {

class TutorialBenzinName : public rs::Behaviour {
    RS_COMPONENT(TutorialBenzinName)
public:
    rs::Link<rs::InputField> inputField;      // where the player types the name
    rs::Link<rs::Text3D> benzinlikText1;      // the three station-name signs in the world
    rs::Link<rs::Text3D> benzinlikText2;
    rs::Link<rs::Text3D> benzinlikText3;
    rs::Link<rs::Text3D> benzinlikText4;      // never written
    rs::Link<rs::Animation> blackScreen;      // a fade played when the tutorial is shown
    std::vector<rs::ObjectRef> disableOlacaklar;  // heads-up parts hidden while it is up; may hold empties

    void onCreate() override;
    void onFirstFrame() override;

    // Scene-bound: the name field's change event, and the OK button.
    void UpdateText();
    void BenzinNameOK();

private:
    void writeSigns(const std::string& name);
};

}  // namespace game
