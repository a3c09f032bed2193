// TriggerExample: the pump area's trigger zone. A car driving in gets its filler-area colliders
// switched on, so the nozzle prompt on the car can be looked at.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TriggerExample : public rs::Behaviour {
    RS_COMPONENT(TriggerExample)
public:
    void onTriggerEnter(rs::Collider& other) override;
};

}  // namespace game
