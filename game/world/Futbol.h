// Futbol: the football on the bought pitch. The player looks at it within reach and kicks it
// along the camera's view with a share of world up added; the prompt can show again on the next
// frame, so the ball can be kicked again at once. Each contact with another solid collider plays
// its contact sound (contacts are found as for the basketball, see Basketbol.h).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

class Futbol : public rs::Behaviour {
    RS_COMPONENT(Futbol)
public:
    rs::ObjectRef top;                   // the part of the ball the look ray must hit
    rs::ObjectRef uiCanvas;              // kick prompt, its button bound to SutCek
    float etkilesimMesafesi = 3;         // interaction distance, metres
    rs::Link<rs::Camera> kamera;         // camera of the look test (set by the scene)
    rs::Link<rs::Rigidbody> topRigid;
    float sutKuvveti = 600;              // newtons, applied for one physics step
    rs::ObjectRef SutCekUI;              // kept for the scene; nothing uses it
    bool genelOk = false;                // skips the look test; the kick clears it
    rs::Link<rs::Camera> playerCamera;   // its forward axis aims the kick
    float upwardForceRatio = 0.3f;       // share of world up added to the aim
    rs::Link<rs::AudioSource> topSes;    // contact sound
    rs::Link<rs::AudioSource> TopaVurdu; // kick sound

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(rs::Collider& other) override;

    // Scene-bound button: kick the ball.
    void SutCek();

    bool looking() const { return topaBakiyor; }

private:
    bool topaBakiyor = false;
};

}  // namespace game
