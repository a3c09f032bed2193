// TouchLookSpeed: the station's control of how fast the touch look turns. It sets the look's
// sensitivity every frame so that a finger crossing the whole screen turns the body by
// `degreesPerScreenWidth` and tilts the camera by `degreesPerScreenHeight`, whatever the frame
// rate and the window size: the look turns pixels x sensitivity x frame time, so the
// sensitivity it needs is degrees / (screen pixels x frame time).
//
// It must step before the look applies the frame (any per-frame step does: the look applies in
// its late step). A frame of no time (the game paused) leaves the sensitivity as it was, since
// nothing turns then anyway.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class CameraLook;

class TouchLookSpeed : public rs::Behaviour {
    RS_COMPONENT(TouchLookSpeed)
public:
    rs::Link<CameraLook> look;
    float degreesPerScreenWidth = 180;   // the yaw of a swipe across the whole width
    float degreesPerScreenHeight = 90;   // the pitch of a swipe down the whole height

    void onFrame() override;
};

}  // namespace game
