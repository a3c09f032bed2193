// The application's frame-rate request, made once at start-up.
#include "game/shell/FPSCounter.h"

#include "engine/core/Engine.h"

namespace game {

void FPSCounter::onFirstFrame() { engine().targetFrameRate = kTargetFrameRate; }

}  // namespace game
