// GenelScript: puts the saved balance into the heads-up money label when the scene starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"

namespace game {

class GenelScript : public rs::Behaviour {
    RS_COMPONENT(GenelScript)
public:
    rs::Link<rs::Label> paraText;  // the money label this behaviour fills

    void onFirstFrame() override;
    // Writes paraMiktari into paraText; does not read the store itself.
    void GuncelleParaText();

private:
    int paraMiktari = 0;  // the balance as read in the first-frame step
};

}  // namespace game
