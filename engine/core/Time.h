// Game time as the behaviours see it. Scaled time stands still while the time scale is 0.
#pragma once

#include <cstdint>

namespace rs {

struct Time {
    static constexpr float kFixedStep = 0.02f;   // seconds of scaled time per physics step
    static constexpr float kMaxFrameTime = 0.333f;  // a longer frame is cut to this

    float time = 0;            // scaled seconds since the game started (survives scene reloads)
    float deltaTime = 0;       // scaled seconds of this frame (fixed step inside physics steps)
    float unscaledTime = 0;    // real seconds since start
    float unscaledDeltaTime = 0;
    float timeScale = 1;       // 0 pauses game time and physics; frames still run
    float fixedDeltaTime = kFixedStep;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace rs
