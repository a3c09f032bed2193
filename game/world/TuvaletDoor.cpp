// The look-at doors: their prompts and their eight open and close operations.
#include "game/world/TuvaletDoor.h"

#include "engine/core/World.h"
#include "game/common/LookAtPrompt.h"
#include "game/world/DoorParts.h"

namespace game {

// Chooses which door prompt shows from the look test and the door's state, and runs the door's
// operations. The public operations all go through operate, which records the new state in kapiOk
// and starts a short pause through genelOk. onFrame reads both flags, so the prompts follow on
// later frames.
void TuvaletDoor::onFirstFrame() {
    kamera = rs::Camera::main(world());
    door::setActive(*this, uiCanvas, "TuvaletDoor: uiCanvas is not linked", false);
}

void TuvaletDoor::showPrompts(bool open, bool close) {
    door::setActive(*this, uiCanvas, "TuvaletDoor: uiCanvas is not linked", open);
    door::setActive(*this, uiCanvas2, "TuvaletDoor: uiCanvas2 is not linked", close);
}

void TuvaletDoor::onFrame() {
    // The pause comes before the look test, so looking at the door cannot bring a prompt back
    // while it lasts.
    if (genelOk) {
        objeyeBakiyor = false;
        showPrompts(false, false);
        return;
    }
    rs::Camera* cam = kamera.get();
    if (!cam) {
        warnOnce("kamera", "TuvaletDoor: the scene has no main camera");
        return;
    }
    switch (LookAtPrompt::test(&cam->object(), obje.get(), etkilesimMesafesi)) {
        case LookAtPrompt::Outcome::NoCameraOrTarget: warnOnce("obje", "TuvaletDoor: obje is not linked"); break;
        case LookAtPrompt::Outcome::OutOfReach:
            objeyeBakiyor = false;
            // With the door open only the close prompt needs hiding; the open one was switched off
            // at start-up and during the pause after opening.
            if (kapiOk) door::setActive(*this, uiCanvas2, "TuvaletDoor: uiCanvas2 is not linked", false);
            else showPrompts(false, false);
            break;
        // Leaves objeyeBakiyor as it was too, along with the prompts.
        case LookAtPrompt::Outcome::NothingHit: break;
        case LookAtPrompt::Outcome::HitTarget:
            objeyeBakiyor = true;
            // Exactly one prompt is asked for: a shut door (kapiOk false) gives open true and
            // close false.
            showPrompts(!kapiOk, kapiOk);
            break;
        case LookAtPrompt::Outcome::HitOther:
            objeyeBakiyor = false;
            showPrompts(false, false);
            break;
    }
}

void TuvaletDoor::operate(const char* clip, bool open) {
    if (open) door::playSound(*this, DoorOpenSes, "TuvaletDoor: DoorOpenSes is not linked");
    else door::playSound(*this, DoorCloseSes, "TuvaletDoor: DoorCloseSes is not linked");
    door::playClip(*this, openDoorAnim, "TuvaletDoor: openDoorAnim is not linked", clip);
    startRoutine(HideAll());
    // Set from the argument, not toggled, so opening an already open door still leaves it marked
    // open.
    kapiOk = open;
}

// Raises genelOk, which onFrame polls, and lowers it after the wait.
rs::Routine TuvaletDoor::HideAll() {
    genelOk = true;
    co_await rs::waitSeconds(kPromptPauseSeconds);
    genelOk = false;
}

void TuvaletDoor::OpenDoor() { operate("TuvaletDoorOpen", true); }
void TuvaletDoor::CloseDoor() { operate("TuvaletDoorClose", false); }
void TuvaletDoor::EvOpenDoor() { operate("EvDoorOpen", true); }
void TuvaletDoor::EvCloseDoor() { operate("EvDoorClose", false); }
// For the station doors the clip names ending in Ac go with opening and the bare names with
// closing.
void TuvaletDoor::BenzinDoor1Open() { operate("BenzinDoorNew1Ac", true); }
void TuvaletDoor::BenzinDoor1Close() { operate("BenzinDoorNew1", false); }
void TuvaletDoor::BenzinDoor2Open() { operate("BenzinDoorNew2Ac", true); }
void TuvaletDoor::BenzinDoor2Close() { operate("BenzinDoorNew2", false); }

}  // namespace game
