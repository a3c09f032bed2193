// The customer spawner: every step is the shared bag-drawn spawner's (game/common/BagGatedSpawner);
// this unit compiles the class's header on its own.
#include "game/market/YayaSpawner1.h"
