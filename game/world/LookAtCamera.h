// LookAtCamera: keeps its object upright and turned about the vertical so that its forward axis
// points from the player's camera towards it (its front faces the camera). With the camera
// straight above or below, where no horizontal direction exists, the object keeps its rotation.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class LookAtCamera : public rs::Behaviour {
    RS_COMPONENT(LookAtCamera)
public:
    void onFirstFrame() override;
    void onFrame() override;

private:
    rs::ObjectRef targetCamera;  // the main camera's object, taken in the first-frame step
};

}  // namespace game
