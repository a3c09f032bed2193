// DayNightCycle: dims one light over a fixed cycle of `dayDuration` seconds of scaled time: full
// at the start, dark from a quarter to three quarters of the cycle, full again at its end. It
// works on its own; the game clock's day and night look does not use it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"

namespace game {

class DayNightCycle : public rs::Behaviour {
    RS_COMPONENT(DayNightCycle)
public:
    float dayDuration = 60;  // seconds of scaled game time per cycle
    rs::Link<rs::Light> sunLight;

    void onFrame() override;

    float time01() const { return normalizedTime; }

private:
    float currentTime = 0;
    float normalizedTime = 0;
};

}  // namespace game
