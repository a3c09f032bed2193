// The stepped turn about the world's vertical.
#include "game/world/RotateObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

// Gathers frame time and spends it in one turn when the interval is reached.
void RotateObject::onFrame() {
    timeSinceLastRotation += time().deltaTime;
    if (timeSinceLastRotation >= rotationInterval) {
        rs::GameObject& o = object();
        // At 50 degrees per second, 0.06 s gathered turns 3 degrees.
        o.setRotation(rs::Quat::angleAxis(timeSinceLastRotation * rotationSpeed, {0, 1, 0}) * o.rotation());
        timeSinceLastRotation = 0;
    }
}

}  // namespace game
