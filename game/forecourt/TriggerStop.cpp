/*
 * Stops the car's agent while a tagged obstacle stays in the zone, releases it when one leaves,
 * and sounds the horn once.
 */
#include "game/forecourt/TriggerStop.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

bool TriggerStop::isObstacle(const rs::Collider& other) {
    const std::string& tag = other.object().tag();
    return tag == "BotAraba" || tag == "Player" || tag == "Yaya";
}

void TriggerStop::onTriggerStay(rs::Collider& other) {
    if (!isObstacle(other)) return;
    if (rs::NavAgent* a = agent.get()) a->setStopped(true);
    // Nothing here clears onlyOnce, so later obstacles stop the car silently; without a horn it
    // stays unset.
    if (!onlyOnce && horn1) {
        onlyOnce = true;
        horn1->play();
    }
}

void TriggerStop::onTriggerLeave(rs::Collider& other) {
    if (!isObstacle(other)) return;
    if (rs::NavAgent* a = agent.get()) a->setStopped(false);
    if (rs::AudioSource* horn = horn1.get()) horn->stop();
}

}  // namespace game
