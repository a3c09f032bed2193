// The look-at prompt shared by every behaviour that shows a button while the player looks at
// something within reach. Each class keeps the pattern's fields under its own names and calls
// LookAtPrompt::step from its per-frame step after its own gate:
//   out of reach (distance > etkilesimMesafesi): hide the prompt;
//   else one ray from the camera along its forward axis, etkilesimMesafesi long:
//     no hit: leave the prompt as it is; hit on the target: show it; hit on anything else: hide it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

struct LookAtPrompt {
    enum class Outcome { NoCameraOrTarget, OutOfReach, NothingHit, HitTarget, HitOther };

    // The range test, then (only within reach) the ray. Does not touch the prompt.
    static Outcome test(const rs::GameObject* camera, const rs::GameObject* target, float reach);

    // Runs the test and applies it to `canvas` and `looking` (objeyeBakiyor). Returns the outcome
    // so that classes with a deviation can act on it themselves.
    static Outcome step(const rs::Link<rs::Camera>& camera, const rs::ObjectRef& target, const rs::ObjectRef& canvas,
                        float reach, bool& looking);

    // Hides `canvas` if it is set (first-frame step of every prompt).
    static void hide(const rs::ObjectRef& canvas);
};

}  // namespace game
