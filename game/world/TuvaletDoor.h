// TuvaletDoor: a door opened and closed by look-at prompts. While the player looks at `obje`
// from within reach, the open prompt shows with the door shut and the close prompt with it open
// (the look-at rule: out of reach hides, a hit on anything else hides, no hit leaves the prompts
// as they are). One class serves the toilet door, the house door and two station doors: each
// pair of operations plays that door's own clips, and the scene binds each door's buttons to
// its pair. After every operation both prompts stay hidden for 0.3 s.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class TuvaletDoor : public rs::Behaviour {
    RS_COMPONENT(TuvaletDoor)
public:
    rs::ObjectRef obje;       // the door part the look ray must hit
    rs::ObjectRef uiCanvas;   // the open prompt
    rs::ObjectRef uiCanvas2;  // the close prompt
    float etkilesimMesafesi = 3;
    rs::Link<rs::Animation> openDoorAnim;  // plays the door's clips
    rs::Link<rs::AudioSource> DoorOpenSes;
    rs::Link<rs::AudioSource> DoorCloseSes;
    bool kapiOk = false;   // the door is open
    bool genelOk = false;  // both prompts suppressed while true

    static constexpr float kPromptPauseSeconds = 0.3f;

    void onFirstFrame() override;
    void onFrame() override;

    // Scene-bound: each door's pair.
    void OpenDoor();
    void CloseDoor();
    void EvOpenDoor();
    void EvCloseDoor();
    void BenzinDoor1Open();
    void BenzinDoor1Close();
    void BenzinDoor2Open();
    void BenzinDoor2Close();

    bool looking() const { return objeyeBakiyor; }

private:
    // Opening ops play the opening sound and leave the door open; closing ops the reverse.
    void operate(const char* clip, bool open);
    void showPrompts(bool open, bool close);
    rs::Routine HideAll();

    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
};

}  // namespace game
