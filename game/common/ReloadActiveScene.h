// ReloadActiveScene: asks for a fresh copy of the running scene to replace it. The request
// returns at once; the host carries it out after the current frame, and from then on only the
// save-key store remains of the old scene. Used by the language buttons and the end of sleep.
#pragma once

namespace rs {
class World;
}

namespace game {

void ReloadActiveScene(rs::World& world);

}  // namespace game
