// Basketbol: the basketball on the bought court. The player looks at it within reach and picks
// it up (it rides at the hold point, kinematic), then throws it along the camera's view with a
// share of world up added. Each contact of the ball with another solid collider plays its
// contact sound.
//
// Contacts come from a trigger zone on the ball's own object, a little larger than its solid
// collider (the solid one must come first, since it is the rigid body's shape): every solid
// collider entering that zone is a new contact. Zones the ball passes through are not contacts.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

class Basketbol : public rs::Behaviour {
    RS_COMPONENT(Basketbol)
public:
    rs::ObjectRef obje;                  // the part of the ball the look ray must hit
    rs::ObjectRef uiCanvas;              // pick-up prompt, its button bound to BasketbolTopuAl
    float etkilesimMesafesi = 3;         // interaction distance, metres
    rs::Link<rs::Camera> kamera;         // camera of the look test (set by the scene)
    rs::Link<rs::Rigidbody> basketRigid;
    rs::ObjectRef BurayaTP;              // the hold point; the held ball is its child
    rs::ObjectRef BasketBurayaTP;        // the parent the thrown ball is given
    float throwForce = 600;              // newtons, applied for one physics step
    rs::ObjectRef TopuFirlatUI;          // the throw button, bound to BasketbolTopuFirlat
    bool genelOk = false;                // held: the look test is skipped
    rs::Link<rs::Camera> playerCamera;   // its forward axis aims the throw
    float upwardForceRatio = 0.5f;       // share of world up added to the aim
    rs::Link<rs::AudioSource> grabSound;
    rs::Link<rs::AudioSource> firlatSound;
    rs::Link<rs::AudioSource> yerSound;  // contact sound

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(rs::Collider& other) override;

    // Scene-bound buttons: pick the ball up, throw it.
    void BasketbolTopuAl();
    void BasketbolTopuFirlat();

    bool looking() const { return objeyeBakiyor; }

    // The direction of a throw or kick: `forward` plus (0, upShare, 0), normalised; a sum shorter
    // than 0.00001 gives the zero vector.
    static rs::Vec3 aim(rs::Vec3 forward, float upShare);

private:
    bool objeyeBakiyor = false;
};

}  // namespace game
