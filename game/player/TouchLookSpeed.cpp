// Setting the touch look's sensitivity from the frame time and the screen size.
#include "game/player/TouchLookSpeed.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/player/CameraLook.h"

namespace game {

void TouchLookSpeed::onFrame() {
    CameraLook* l = look.get();
    const rs::UiSystem* ui = world().system<rs::UiSystem>();
    const float dt = time().deltaTime;
    if (!l || !ui || dt <= 0) return;
    l->Sensitivity_X(degreesPerScreenWidth / (ui->viewportWidth() * dt));
    l->Sensitivity_Y(degreesPerScreenHeight / (ui->viewportHeight() * dt));
}

}  // namespace game
