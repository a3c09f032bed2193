// The first-person rig, on the player's body (tag "Player", with a CapsuleCollider; the main
// camera is a child of the body). Each frame it walks the body on the ground by the on-screen
// joystick and by WASD / the arrow keys, relative to the body's facing, at `moveSpeed`,
// sliding along walls through the physics world's capsule sweep. Height stays as it is: the
// body keeps to the ground it stands on.
//
// With `mouseLook`, dragging with the right mouse button turns the body (yaw) and tilts the
// camera (pitch, within +-80 degrees); touch look is the game's own behaviour.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Joystick.h"

namespace rs {

class PlayerRig : public Behaviour {
    RS_COMPONENT(PlayerRig)
public:
    float moveSpeed = 4;        // metres per second at full stick or with a key held
    Link<Joystick> joystick;    // empty: the first live Joystick in the scene
    bool keyboard = true;       // WASD and arrow keys move too
    bool mouseLook = true;      // right-button drag looks around
    float lookSensitivity = 0.2f;  // degrees per pixel of mouse drag

    void onFrame() override;

    // The move input of this frame: x right, y forward, length at most 1.
    Vec3 moveInput();
    // Moves the body by `worldDelta` (its y ignored), sliding along walls; returns the move
    // actually made.
    Vec3 move(Vec3 worldDelta);

private:
    Joystick* findJoystick();
    ObjectRef cachedJoystick_;
    Joystick* cachedJoystickPtr_ = nullptr;
    std::uint64_t searchedFrame_ = 0;
};

}  // namespace rs
