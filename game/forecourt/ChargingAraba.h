// ChargingAraba: an electric customer car at a charging bay. It drives in, charges for
// waitTime seconds, pays 20 to 69 by itself and drives off (see ServiceBayCar).
#pragma once

#include "game/forecourt/ServiceBayCar.h"

namespace game {

class ChargingAraba : public ServiceBayCar {
    RS_COMPONENT(ChargingAraba)
public:
    static constexpr int kPaymentLow = 20;
    static constexpr int kPaymentHigh = 69;

    int payLow() const override;
    int payHigh() const override;
};

}  // namespace game
