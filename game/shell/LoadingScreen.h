// LoadingScreen: spins the loading overlay's icon about its own z axis, late in each frame, by
// rotationSpeed degrees per second of scaled time (so it stands still while paused).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class LoadingScreen : public rs::Behaviour {
    RS_COMPONENT(LoadingScreen)
public:
    rs::ObjectRef loadingIcon;   // the icon that spins
    float rotationSpeed = 100;   // degrees per second

    void onLateFrame() override;
};

}  // namespace game
