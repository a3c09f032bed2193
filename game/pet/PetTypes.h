// Registers the pet dog's classes (the dog button and the dog) with the engine's type registry.
// Safe to call more than once.
#pragma once

namespace game {
void registerPetTypes();
}
