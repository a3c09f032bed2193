// The recipes of the game's sounds, used by the clip library (internal to the audio module).
#pragma once

#include <vector>

#include "engine/audio/ClipLibrary.h"

namespace rs {

// Every clip of the library, synthesised afresh, in a fixed order. Deterministic.
std::vector<Clip> synthesiseClips();

}  // namespace rs
