// The start menu's loading sequence, the Play sequence and the menu's two other buttons.
#include "game/shell/Garage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/KeyStore.h"
#include "game/shell/ShellKeys.h"
#include "game/shell/WebLinks.h"

namespace game {

void Garage::setActive(const rs::ObjectRef& link, const char* name, bool active) {
    if (rs::GameObject* o = link.get()) o->setActive(active);
    else warnOnce(name, std::string("Garage: ") + name + " is not linked");
}

void Garage::onFirstFrame() {
    // The sequence switches the overlay on before its first wait, so the overlay and the
    // hidden world begin in the same frame.
    startRoutine(LoadingBeklet());
    setActive(OyunSahnesi, "OyunSahnesi", false);
}

rs::Routine Garage::LoadingBeklet() {
    setActive(loading, "loading", true);
    co_await rs::waitSeconds(kLoadingSeconds);
    setActive(loading, "loading", false);
    if (rs::Animation* fade = blackScreen.get()) fade->play();
    else warnOnce("blackScreen", "Garage: blackScreen is not linked");
}

void Garage::PlayBas() { startRoutine(PlayBasBeklet()); }

rs::Routine Garage::PlayBasBeklet() {
    setActive(loading, "loading", true);
    setActive(OyunSahnesi, "OyunSahnesi", true);
    co_await rs::waitSeconds(kPlaySeconds);

    setActive(GarajSahnesi, "GarajSahnesi", false);
    setActive(OyunCanvas, "OyunCanvas", true);
    if (store().getInt(kTutorialFirstKey, 0) == 0) setActive(Tutorial, "Tutorial", true);
    if (store().getInt(kTutorialFirstKey, 0) == 0) {
        if (rs::Camera* cam = oyuncuCamera.get()) cam->farClip = kTutorialFarClip;
        else warnOnce("oyuncuCamera", "Garage: oyuncuCamera is not linked");
    }
}

void Garage::KameraFarIncrease() {
    if (rs::Camera* cam = oyuncuCamera.get()) cam->farClip = kNormalFarClip;
    else warnOnce("oyuncuCamera", "Garage: oyuncuCamera is not linked");
}

void Garage::ChatGir() { openWebLink(*this, kChatInviteSetting); }

}  // namespace game
