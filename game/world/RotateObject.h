// RotateObject: turns its object about the world's vertical axis in steps at least
// `rotationInterval` apart, at an average of `rotationSpeed` degrees per second whatever the
// frame rate (a frame longer than the interval turns by its whole time).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class RotateObject : public rs::Behaviour {
    RS_COMPONENT(RotateObject)
public:
    float rotationSpeed = 50;       // degrees per second
    float rotationInterval = 0.05f; // shortest time between steps, seconds

    void onFrame() override;

private:
    float timeSinceLastRotation = 0;  // seconds since the last step
};

}  // namespace game
