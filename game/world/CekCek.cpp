// The ride's show-and-play and hide-and-stop buttons.
#include "game/world/CekCek.h"

#include "engine/core/GameObject.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

void CekCek::CekCekOynat() {
    if (rs::GameObject* o = linked(*this, CekCekGame, "CekCekGame")) o->setActive(true);
    if (rs::Animation* a = linked(*this, CekCekAnim, "CekCekAnim")) a->play(kClip);
}

void CekCek::CekCekOynatNO() {
    if (rs::GameObject* o = linked(*this, CekCekGame, "CekCekGame")) o->setActive(false);
    // Stopping a clip by name leaves any other clip of the component playing.
    if (rs::Animation* a = linked(*this, CekCekAnim, "CekCekAnim"); a && a->currentClip() == kClip) a->stop();
}

}  // namespace game
