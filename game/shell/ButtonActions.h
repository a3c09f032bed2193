// ButtonActions: what one tap does when it must do more than one thing (a button calls one
// operation): Run() calls each "Class.Operation" of `operations` on the matching object of
// `targets`, in order, then switches `switchOff` off and `switchOn` on. The tutorial's OK
// button confirms the name, restores the camera's far clip and hides the panel this way; the
// settings button pauses and opens the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class ButtonActions : public rs::Behaviour {
    RS_COMPONENT(ButtonActions)
public:
    std::vector<rs::ObjectRef> targets;   // one per operation
    std::vector<std::string> operations;  // "Class.Operation", no argument
    std::vector<rs::ObjectRef> switchOff;
    std::vector<rs::ObjectRef> switchOn;

    // Scene-bound. A missing target, class or operation is logged and skipped.
    void Run();
};

}  // namespace game
