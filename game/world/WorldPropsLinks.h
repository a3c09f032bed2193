// Reading a scene link in the world props, traffic and pedestrian behaviours: an empty link is
// written to the log once per behaviour and field, and the step that needs it is skipped. The
// message is put together on the stack, so a link that stays empty costs no allocation per frame.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

inline void reportEmptyLink(rs::Behaviour& self, const char* field) {
    char message[160];
    const int n = std::snprintf(message, sizeof message, "%s: %s atanmamış (%s)", self.typeName(), field, self.object().name().c_str());
    self.warnOnce(field, std::string_view(message, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof message - 1)));
}

template <class T>
T* linked(rs::Behaviour& self, const rs::Link<T>& link, const char* field) {
    T* target = link.get();
    if (!target) reportEmptyLink(self, field);
    return target;
}

inline rs::GameObject* linked(rs::Behaviour& self, const rs::ObjectRef& link, const char* field) {
    rs::GameObject* target = link.get();
    if (!target) reportEmptyLink(self, field);
    return target;
}

}  // namespace game
