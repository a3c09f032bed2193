// FPSCounter: asks the application for 60 frames per second, once, in its first-frame step.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class FPSCounter : public rs::Behaviour {
    RS_COMPONENT(FPSCounter)
public:
    static constexpr int kTargetFrameRate = 60;

    void onFirstFrame() override;
};

}  // namespace game
