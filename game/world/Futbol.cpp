// The football's look test, kick and contact sound.
#include "game/world/Futbol.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/LookAtPrompt.h"
#include "game/world/Basketbol.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

// Shows the kick prompt while the look test holds, and turns a press of its button into a push on
// the ball. onFrame runs the test only while genelOk is false, and SutCek clears that flag.
// Contact sounds are independent of both.
void Futbol::onFirstFrame() { LookAtPrompt::hide(uiCanvas); }

void Futbol::onFrame() {
    if (genelOk) return;
    LookAtPrompt::step(kamera, top, uiCanvas, etkilesimMesafesi, topaBakiyor);
}

void Futbol::onTriggerEnter(rs::Collider& other) {
    if (other.isTrigger) return;
    if (rs::AudioSource* s = linked(*this, topSes, "topSes")) s->play();
}

void Futbol::SutCek() {
    if (rs::AudioSource* s = linked(*this, TopaVurdu, "TopaVurdu")) s->play();
    genelOk = false;
    if (rs::GameObject* prompt = linked(*this, uiCanvas, "uiCanvas")) prompt->setActive(false);
    rs::Rigidbody* body = linked(*this, topRigid, "topRigid");
    // Without a body the kick has still sounded and hidden the prompt.
    if (!body) return;
    // Must precede addForce, because a kinematic body does not respond to forces.
    body->setKinematic(false);
    if (rs::Camera* cam = linked(*this, playerCamera, "playerCamera"))
        body->addForce(Basketbol::aim(cam->object().forward(), upwardForceRatio) * sutKuvveti, rs::ForceMode::Force);
}

}  // namespace game
