// The basketball's look test, pick-up, throw and contact sound.
#include "game/world/Basketbol.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/LookAtPrompt.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

// A level forward of (0, 0, 1) with upShare 0.5 sums to (0, 0.5, 1), length about 1.118, and gives
// about (0, 0.447, 0.894). The length check avoids dividing by zero when the two parts cancel out.
rs::Vec3 Basketbol::aim(rs::Vec3 forward, float upShare) {
    const rs::Vec3 sum = forward + rs::Vec3{0, upShare, 0};
    const float length = sum.length();
    return length < 0.00001f ? rs::Vec3{} : sum / length;
}

void Basketbol::onFirstFrame() { LookAtPrompt::hide(uiCanvas); }

void Basketbol::onFrame() {
    if (genelOk) return;
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, objeyeBakiyor);
}

void Basketbol::onTriggerEnter(rs::Collider& other) {
    if (other.isTrigger) return;
    if (rs::AudioSource* s = linked(*this, yerSound, "yerSound")) s->play();
}

void Basketbol::BasketbolTopuAl() {
    if (rs::AudioSource* s = linked(*this, grabSound, "grabSound")) s->play();
    genelOk = true;
    // Hidden by hand, since onFrame skips the look test once genelOk is set and would leave the
    // prompt up.
    if (rs::GameObject* prompt = linked(*this, uiCanvas, "uiCanvas")) prompt->setActive(false);
    rs::GameObject* hold = linked(*this, BurayaTP, "BurayaTP");
    if (hold) object().setPosition(hold->position());
    rs::Rigidbody* body = linked(*this, basketRigid, "basketRigid");
    // Kinematic while carried, so gravity and contacts do not pull the ball off the hold point.
    if (body) body->setKinematic(true);
    if (body && hold) {
        rs::GameObject& ball = body->object();
        ball.setParent(hold, false);
        ball.setLocalPosition({});
        ball.setLocalRotation({});
    }
    if (rs::GameObject* button = linked(*this, TopuFirlatUI, "TopuFirlatUI")) button->setActive(true);
}

void Basketbol::BasketbolTopuFirlat() {
    if (rs::AudioSource* s = linked(*this, firlatSound, "firlatSound")) s->play();
    // Cleared before the body check below, so the look test resumes even when no body is linked.
    genelOk = false;
    if (rs::GameObject* button = linked(*this, TopuFirlatUI, "TopuFirlatUI")) button->setActive(false);
    rs::Rigidbody* body = linked(*this, basketRigid, "basketRigid");
    if (!body) return;
    // Must come before addForce, because a kinematic body does not respond to forces.
    body->setKinematic(false);
    if (rs::GameObject* parent = linked(*this, BasketBurayaTP, "BasketBurayaTP")) body->object().setParent(parent, true);
    // With the default values and a level view, 600 splits into about 268 upward and 537 forward.
    if (rs::Camera* cam = linked(*this, playerCamera, "playerCamera"))
        body->addForce(aim(cam->object().forward(), upwardForceRatio) * throwForce, rs::ForceMode::Force);
}

}  // namespace game
