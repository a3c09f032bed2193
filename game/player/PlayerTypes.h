// Registers the player's look and needs behaviour classes.
#pragma once

namespace game {
void registerPlayerTypes();
}
