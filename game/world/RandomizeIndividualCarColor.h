// RandomizeIndividualCarColor: gives one car its own random body colour when it starts (red,
// green and blue each uniform in [0, 1], drawn in that order; alpha 1). The colour is the
// renderer's own, so the template and the other cars keep theirs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class RandomizeIndividualCarColor : public rs::Behaviour {
    RS_COMPONENT(RandomizeIndividualCarColor)
public:
    rs::Link<rs::MeshRenderer> carRenderer;  // the car body

    void onFirstFrame() override;
};

}  // namespace game
