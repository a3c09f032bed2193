// TargetKaybol: a guide marker that removes its own object when the player (a collider whose
// object carries the tag "Player") walks into its trigger zone. Other colliders change nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TargetKaybol : public rs::Behaviour {
    RS_COMPONENT(TargetKaybol)
public:
    static constexpr const char* kPlayerTag = "Player";

    void onTriggerEnter(rs::Collider& other) override;
};

}  // namespace game
