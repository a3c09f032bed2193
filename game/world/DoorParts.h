// Small steps the doors share: switching a linked object, playing a linked clip or sound, each
// writing its message to the log once and doing nothing when its link is empty.
#pragma once

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game::door {

inline bool isPlayer(const rs::Component& other) { return other.object().tag() == "Player"; }

inline void setActive(rs::Behaviour& self, const rs::ObjectRef& link, std::string_view missing, bool active) {
    if (rs::GameObject* o = link.get()) o->setActive(active);
    else self.warnOnce(missing, missing);
}

inline void playClip(rs::Behaviour& self, const rs::Link<rs::Animation>& link, std::string_view missing,
                     const char* clip) {
    if (rs::Animation* a = link.get()) a->play(clip);
    else self.warnOnce(missing, missing);
}

inline void playSound(rs::Behaviour& self, const rs::Link<rs::AudioSource>& link, std::string_view missing) {
    if (rs::AudioSource* s = link.get()) s->play();
    else self.warnOnce(missing, missing);
}

}  // namespace game::door
