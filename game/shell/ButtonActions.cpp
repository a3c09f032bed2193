// Several scene-bound calls and switches behind one button, dispatched through the type registry.
#include "game/shell/ButtonActions.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

void ButtonActions::Run() {
    const std::string who = "ButtonActions " + object().path() + ": ";
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const std::string& operation = operations[i];
        // When targets is shorter than operations, the surplus operations get a null target and
        // are logged, not read past the end.
        rs::GameObject* target = i < targets.size() ? targets[i].get() : nullptr;
        // Splits at the first dot: in "PompaBuyScript.UrunBuy2" it is at 14, giving class
        // "PompaBuyScript" and operation "UrunBuy2".
        const std::size_t dot = operation.find('.');
        if (!target || dot == std::string::npos) {
            rs::log::warn(who + "no target or no Class.Operation for \"" + operation + "\"");
            continue;
        }
        const std::string cls = operation.substr(0, dot);
        const rs::TypeInfo* type = rs::TypeRegistry::instance().find(cls);
        const rs::OperationInfo* op = type ? type->operation(operation.substr(dot + 1)) : nullptr;
        rs::Component* component = target->getByTypeName(cls);
        if (!op || !component) {
            rs::log::warn(who + operation + " not found on " + target->path());
            continue;
        }
        try {
            // A rejected argument is logged and the loop goes on. Any other exception leaves Run,
            // and the switches below do not happen.
            op->call(*component, std::string());
        } catch (const std::invalid_argument& e) {
            rs::log::warn(who + operation + ": " + e.what());
        }
    }
    // Off comes before on, so an object in both lists ends up active. Unlinked entries are skipped
    // silently.
    for (const rs::ObjectRef& o : switchOff)
        if (rs::GameObject* g = o.get()) g->setActive(false);
    for (const rs::ObjectRef& o : switchOn)
        if (rs::GameObject* g = o.get()) g->setActive(true);
}

}  // namespace game
