// Registers the game shell's behaviour classes (start menu, tutorial, settings, languages).
#pragma once

namespace game {
void registerShellTypes();
}
