/*
 * Supplies the bounds of a charging customer's payment, 20 and 69.
 */
#include "game/forecourt/ChargingAraba.h"

namespace game {

int ChargingAraba::payLow() const { return kPaymentLow; }
int ChargingAraba::payHigh() const { return kPaymentHigh; }

}  // namespace game
