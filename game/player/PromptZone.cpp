// Showing a zone's prompt while the player is inside.
#include "game/player/PromptZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

// Hides the prompt at start; afterwards both trigger callbacks go through show(), which ignores
// colliders not tagged "Player".
void PromptZone::onFirstFrame() {
    if (rs::GameObject* p = prompt.get()) p->setActive(false);
}

void PromptZone::show(rs::Collider& other, bool shown) {
    if (other.object().tag() != "Player") return;
    // A missing link is reported here, not at start, so a zone no player enters logs nothing.
    if (rs::GameObject* p = prompt.get()) p->setActive(shown);
    else warnOnce("prompt", "PromptZone: prompt is not linked");
}

void PromptZone::onTriggerEnter(rs::Collider& other) { show(other, true); }

void PromptZone::onTriggerLeave(rs::Collider& other) { show(other, false); }

}  // namespace game
