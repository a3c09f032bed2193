/*
 * Runs the take-nozzle prompt each frame until the nozzle is taken, then does the whole take in
 * one call. PompayiTut switches on the carried-nozzle marker, moves the nozzle and makes one car's
 * filler hittable for the look test in PompayiTak. PompaOK joins the two halves: once it is set,
 * onFrame leaves the prompt alone.
 */
#include "game/forecourt/PompayaBak.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/LookAtPrompt.h"
#include "game/forecourt/NozzlePose.h"

namespace game {

void PompayaBak::onFirstFrame() {
    LookAtPrompt::hide(uiCanvas);
    kamera = rs::Camera::main(world());
}

void PompayaBak::onFrame() {
    if (PompaOK) return;
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, objeyeBakiyor);
}

void PompayaBak::PompayiTut() {
    if (rs::GameObject* carried = PumpCollider.get()) carried->setActive(true);
    if (rs::AudioSource* s = ses.get()) s->play();
    // Stays off while the nozzle is out; PompayiCek2 switches the pump's collider on again at the
    // hang-up.
    if (auto* own = object().get<rs::BoxCollider>()) own->setEnabled(false);
    moveNozzle(objectToTeleport, targetObject, BurayaTeleport);

    // The filler of the car nearest to this pump becomes hittable; of equally near ones the
    // first found wins.
    rs::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const rs::Vec3 here = object().position();
    for (rs::GameObject* filler : world().findAllByTag("PompaAlani")) {
        float d = rs::distance(here, filler->position());
        if (d < best) {
            best = d;
            nearest = filler;
        }
    }
    // A missing filler or box is only logged: the nozzle has already moved, so the take still
    // completes below.
    if (!nearest) rs::log::warn(kNoFillerWarning);
    else if (auto* box = nearest->get<rs::BoxCollider>()) box->setEnabled(true);
    else rs::log::warn(kNoBoxWarning);

    if (rs::GameObject* button = PompayiAlUI.get()) button->setActive(false);
    PompaOK = true;
}

}  // namespace game
