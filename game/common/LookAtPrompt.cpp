/*
 * Decides from distance and one ray whether the camera looks at the target, then applies the
 * answer to the prompt. test only computes the outcome; step turns it into visibility and the
 * looking flag, which change together.
 */
#include "game/common/LookAtPrompt.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

LookAtPrompt::Outcome LookAtPrompt::test(const rs::GameObject* camera, const rs::GameObject* target, float reach) {
    if (!camera || !target) return Outcome::NoCameraOrTarget;
    const rs::Vec3 eye = camera->position();
    // A distance equal to reach still counts as within reach.
    if (rs::distance(eye, target->position()) > reach) return Outcome::OutOfReach;
    const auto* physics = camera->world().system<rs::PhysicsWorld>();
    if (!physics) return Outcome::NothingHit;
    auto hit = physics->raycast(eye, camera->forward(), reach);
    if (!hit) return Outcome::NothingHit;
    // Compares object identity, so a hit on a child object of the target counts as HitOther.
    return hit->object == target ? Outcome::HitTarget : Outcome::HitOther;
}

LookAtPrompt::Outcome LookAtPrompt::step(const rs::Link<rs::Camera>& camera, const rs::ObjectRef& target,
                                         const rs::ObjectRef& canvas, float reach, bool& looking) {
    rs::Camera* cam = camera.get();
    Outcome o = test(cam ? &cam->object() : nullptr, target.get(), reach);
    rs::GameObject* prompt = canvas.get();
    switch (o) {
        // Both the prompt and looking keep their last values, so a prompt already shown stays up
        // when the ray meets nothing.
        case Outcome::NoCameraOrTarget:
        case Outcome::NothingHit: break;
        case Outcome::OutOfReach:
        case Outcome::HitOther:
            if (prompt) prompt->setActive(false);
            looking = false;
            break;
        case Outcome::HitTarget:
            if (prompt) prompt->setActive(true);
            looking = true;
            break;
    }
    return o;
}

void LookAtPrompt::hide(const rs::ObjectRef& canvas) {
    if (rs::GameObject* c = canvas.get()) c->setActive(false);
}

}  // namespace game
