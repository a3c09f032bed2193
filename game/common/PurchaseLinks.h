// Small helpers the purchasers use on their scene links: a link never set in the scene is
// logged once and its step skipped; a link whose object has since been removed (a shelf's build
// marker after its first build) is skipped quietly, as that is the expected state.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEffect.h"

namespace game {

inline void warnUnlinked(rs::Behaviour& holder, std::string_view fieldName) {
    holder.warnOnce(fieldName, std::string(holder.typeName()) + ": " + std::string(fieldName) + " bağlı değil");
}

// Switches the linked object on or off.
inline void switchLinked(rs::Behaviour& holder, const rs::ObjectRef& ref, bool on, std::string_view fieldName) {
    if (rs::GameObject* o = ref.get()) {
        o->setActive(on);
        return;
    }
    if (!ref.isSet()) warnUnlinked(holder, fieldName);
}

// The linked component, or nullptr (logged once when the scene left it empty).
template <class T>
T* linked(rs::Behaviour& holder, const rs::Link<T>& link, std::string_view fieldName) {
    if (T* c = link.get()) return c;
    if (!link.isSet()) warnUnlinked(holder, fieldName);
    return nullptr;
}

inline void playLinked(rs::Behaviour& holder, const rs::Link<rs::AudioSource>& s, std::string_view fieldName) {
    if (rs::AudioSource* source = linked(holder, s, fieldName)) source->play();
}

inline void playLinked(rs::Behaviour& holder, const rs::Link<rs::ParticleEffect>& p, std::string_view fieldName) {
    if (rs::ParticleEffect* effect = linked(holder, p, fieldName)) effect->play();
}

}  // namespace game
