// PromptZone: shows a prompt (a button's panel) while the player stands in this object's trigger
// zone and hides it when the player leaves; the beds offer their sleep buttons this way.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class PromptZone : public rs::Behaviour {
    RS_COMPONENT(PromptZone)
public:
    rs::ObjectRef prompt;  // hidden at start, shown while the player is inside

    void onFirstFrame() override;
    void onTriggerEnter(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;

private:
    void show(rs::Collider& other, bool shown);
};

}  // namespace game
