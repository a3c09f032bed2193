#include "game/forecourt/TriggerExample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace game {

void TriggerExample::onTriggerEnter(rs::Collider& other) {
    rs::GameObject& car = other.object();
    if (car.tag() != "BotAraba") return;
    // Direct children only: the filler area sits right under the body collider's object.
    for (rs::GameObject* child : car.children()) {
        if (child->tag() != "PompaAlani") continue;
        rs::log::info("PompayiTak bulundu!");
        if (auto* box = child->get<rs::BoxCollider>()) box->setEnabled(true);
    }
}

}  // namespace game
