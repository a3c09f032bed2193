// ObjeyeBakma: a garbage item's pick-up prompt. While the player looks at it within reach its
// button shows, except while he already holds garbage. The pick-up (CopuTut) removes the item
// and shows the held-garbage object in front of the player's camera; the tutorial item also
// switches on the bin's off-screen marker.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/OffScreenMarker.h"

namespace game {

class ObjeyeBakma : public rs::Behaviour {
    RS_COMPONENT(ObjeyeBakma)
public:
    rs::ObjectRef obje;      // target of the prompt
    rs::ObjectRef uiCanvas;  // the prompt canvas with the pick-up button
    float etkilesimMesafesi = 3;
    rs::ObjectRef CopTutKarakter;           // the held-garbage object, found in the first frame
    rs::Link<rs::AudioSource> trashTakeSes; // the pick-up sound, found in the first frame
    bool tutorialmi = false;                // the tutorial item
    rs::Link<rs::OffScreenMarker> copKutusu;  // the bin's marker, enabled by the tutorial item

    // The held-garbage object: this child of the player's camera.
    static constexpr const char* kHeldName = "CopTutKarakter";
    // The pick-up sound's object, below a scene root or a root's child.
    static constexpr const char* kTrashTakePath = "Sesler/TrashTake";

    void onFirstFrame() override;
    void onFrame() override;
    // Scene-bound: the pick-up button.
    void CopuTut();

private:
    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
};

}  // namespace game
