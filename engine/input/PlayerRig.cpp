// Walking the player's body from the joystick and keys, with wall sliding.
#include "engine/input/PlayerRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"

namespace rs {

// Turns the look drag into body yaw and camera pitch, then the joystick and keys into a step along
// the body's level axes. Each frame onFrame() looks first, so the walk already follows the new
// facing; it then takes the stick from moveInput(), which finds the joystick here, and hands the
// step to move(), where the capsule sweep may shorten it. The joystick found by a search is cached
// with a reference to its object, and both are dropped together once it is no longer live.
Joystick* PlayerRig::findJoystick() {
    if (Joystick* j = joystick.get()) return j;
    if (cachedJoystick_.get() && cachedJoystickPtr_->isLive()) return cachedJoystickPtr_;
    cachedJoystickPtr_ = nullptr;
    cachedJoystick_.reset();
    // A scene without a stick is searched again only now and then.
    const std::uint64_t frame = world().engine().time.frameCount;
    // 0 means no search yet. After a search on frame 100 that found nothing, the next one is on
    // frame 130.
    if (searchedFrame_ != 0 && frame - searchedFrame_ < 30) return nullptr;
    searchedFrame_ = frame;
    forEachActiveObject(world(), [&](GameObject& o) {
        if (cachedJoystickPtr_ || !o.activeInHierarchy()) return;
        if (auto* j = o.get<Joystick>(); j && j->isLive()) {
            cachedJoystickPtr_ = j;
            cachedJoystick_ = ObjectRef(&o);
        }
    });
    return cachedJoystickPtr_;
}

Vec3 PlayerRig::moveInput() {
    float x = 0, y = 0;
    if (Joystick* j = findJoystick(); j && j->isLive()) {
        x += j->valueX;
        y += j->valueY;
    }
    Input* input = world().system<Input>();
    if (keyboard && input) {
        if (input->keyHeld(Key::W) || input->keyHeld(Key::Up)) y += 1;
        if (input->keyHeld(Key::S) || input->keyHeld(Key::Down)) y -= 1;
        if (input->keyHeld(Key::D) || input->keyHeld(Key::Right)) x += 1;
        if (input->keyHeld(Key::A) || input->keyHeld(Key::Left)) x -= 1;
    }
    const float len = std::sqrt(x * x + y * y);
    // W and D together give (1, 1), length 1.41, scaled to (0.71, 0.71), so diagonals are no
    // faster. Shorter input keeps its length, so a half-pushed stick walks at half speed.
    if (len > 1) {
        x /= len;
        y /= len;
    }
    return {x, y, 0};
}

Vec3 PlayerRig::move(Vec3 worldDelta) {
    GameObject& body = object();
    worldDelta.y = 0;
    // The limit is on the squared length: steps under a millionth of a metre are skipped.
    if (worldDelta.lengthSquared() < 1e-12f) return {};
    PhysicsWorld* physics = world().system<PhysicsWorld>();
    CapsuleCollider* capsule = body.get<CapsuleCollider>();
    Vec3 done = worldDelta;
    if (physics && capsule && capsule->isLive()) done = physics->moveCapsule(*capsule, worldDelta);
    // The sweep's result may carry height; dropping it keeps the body at its level.
    done.y = 0;
    body.setPosition(body.position() + done);
    return done;
}

void PlayerRig::onFrame() {
    const float dt = time().deltaTime;
    GameObject& body = object();

    Input* input = world().system<Input>();
    if (mouseLook && input) {
        const float dx = input->lookDeltaX(), dy = input->lookDeltaY();
        if (dx != 0 || dy != 0) {
            body.rotateLocal({0, 1, 0}, dx * lookSensitivity);
            if (Camera* cam = body.getInChildren<Camera>()) {
                GameObject& eye = cam->object();
                Vec3 e = eye.localRotation().eulerAngles();
                // 50 pixels at 0.2 degrees per pixel tilt by 10 degrees. The clamp keeps the view
                // from tipping over.
                const float pitch = std::clamp(e.x + dy * lookSensitivity, -80.0f, 80.0f);
                eye.setLocalRotation(Quat::euler({pitch, e.y, e.z}));
            }
        }
    }

    // Placed after the look, so the view still turns while time stands still.
    if (dt <= 0) return;
    const Vec3 stick = moveInput();
    if (stick.x == 0 && stick.y == 0) return;
    Vec3 forward = body.forward();
    forward.y = 0;
    // Normalized again after flattening, or a tilted body would walk more slowly.
    forward = forward.normalized();
    Vec3 right = body.right();
    right.y = 0;
    right = right.normalized();
    move((right * stick.x + forward * stick.y) * (moveSpeed * dt));
}

}  // namespace rs
