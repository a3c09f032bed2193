// DontDestroyOnLoadd: a behaviour that does nothing. Its object is removed by a scene reload
// like every other; it exists so scenes that carry it load.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DontDestroyOnLoadd : public rs::Behaviour {
    RS_COMPONENT(DontDestroyOnLoadd)
};

}  // namespace game
