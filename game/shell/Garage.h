// Garage: the start menu. At every load it covers the menu with the loading overlay for 7 s and
// hides the game world; Play brings the world up under the overlay and, 15 s later, hides the
// menu, shows the heads-up display and, on a first run, the naming tutorial with the camera's
// far clip pulled in to 1 until KameraFarIncrease restores 500.
// The overlay sits under the start menu root in the scene, so hiding the menu hides it too.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class Garage : public rs::Behaviour {
    RS_COMPONENT(Garage)
public:
    rs::ObjectRef loading;                 // the loading overlay
    rs::Link<rs::Animation> blackScreen;   // the black-screen fade (its default clip)
    rs::ObjectRef GarajSahnesi;            // root of the start menu
    rs::ObjectRef OyunSahnesi;             // root of the game world
    rs::ObjectRef OyunCanvas;              // the heads-up display
    rs::ObjectRef Tutorial;                // the naming tutorial panel
    rs::Link<rs::Camera> oyuncuCamera;     // the player's camera

    static constexpr float kLoadingSeconds = 7;
    static constexpr float kPlaySeconds = 15;
    static constexpr float kTutorialFarClip = 1;   // metres: only the nearest unit is drawn
    static constexpr float kNormalFarClip = 500;

    void onFirstFrame() override;

    // Scene-bound.
    void PlayBas();
    void KameraFarIncrease();
    void ChatGir();

private:
    rs::Routine LoadingBeklet();
    rs::Routine PlayBasBeklet();
    void setActive(const rs::ObjectRef& link, const char* name, bool active);
};

}  // namespace game
