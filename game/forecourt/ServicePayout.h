// ServicePayout: a charging or wash customer paying by itself at the end of its stay. Draws the
// amount from the car's range, shows it as "$<amount>" on the marker over the car, adds it to
// the balance as stored at that moment, refreshes both money labels and plays the payment
// sound; 4 seconds later the marker goes. Runs as a routine on the car, so it ends with it.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class ServiceBayCar;

rs::Routine ServicePayout(ServiceBayCar& car);

}  // namespace game
