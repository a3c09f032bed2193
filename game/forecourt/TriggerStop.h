// TriggerStop: a car's front trigger zone. The car halts while another car, the player or a
// pedestrian stands in front of it and drives on when they leave; it honks at its first obstacle.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class TriggerStop : public rs::Behaviour {
    RS_COMPONENT(TriggerStop)
public:
    rs::Link<rs::NavAgent> agent;  // the agent of the car that carries this trigger
    rs::Link<rs::AudioSource> horn1;

    void onTriggerStay(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;

    bool hasHonked() const { return onlyOnce; }

private:
    static bool isObstacle(const rs::Collider& other);
    bool onlyOnce = false;
};

}  // namespace game
