// The offline indicator's late step.
#include "game/common/OfflineIndicator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace game {

void OfflineIndicator(rs::Behaviour& holder, const rs::ObjectRef& indicator) {
    rs::GameObject* o = indicator.get();
    if (!o) {
        // This step runs every frame, so a plain warning here would flood the log.
        holder.warnOnce("OfflineIndicator", std::string(holder.typeName()) + ": the offline indicator is not linked");
        return;
    }
    const bool offline = !holder.engine().platform->networkReachable();
    // Calls setActive only when the state changes, comparing the object's own flag rather than
    // that of its parents.
    if (o->activeSelf() != offline) o->setActive(offline);
}

}  // namespace game
