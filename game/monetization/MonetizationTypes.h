// Registers the adverts and coin-shop behaviour classes with the type registry.
#pragma once

namespace game {
void registerMonetizationTypes();
}
