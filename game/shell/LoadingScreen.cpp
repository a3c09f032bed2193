// The loading icon's spin.
#include "game/shell/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void LoadingScreen::onLateFrame() {
    rs::GameObject* icon = loadingIcon.get();
    if (!icon) {
        warnOnce("loadingIcon", "LoadingScreen: loadingIcon is not linked");
        return;
    }
    // Multiplying by deltaTime keeps the speed independent of frame rate: at 100, a 0.02 s frame
    // turns 2 degrees.
    icon->rotateLocal({0, 0, 1}, rotationSpeed * time().deltaTime);
}

}  // namespace game
