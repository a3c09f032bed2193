// The light cycle: intensity cos(2 pi t), limited to 0..1, over each cycle.
#include "game/world/DayNightCycle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

void DayNightCycle::onFrame() {
    currentTime += time().deltaTime;
    if (dayDuration > 0) {
        normalizedTime = currentTime / dayDuration;
        if (rs::Light* l = sunLight.get())
            l->intensity = std::clamp(std::cos(2 * 3.1415927f * normalizedTime), 0.0f, 1.0f);
        else
            warnOnce("sunLight", "DayNightCycle: sunLight is not linked");
    } else {
        // A cycle of no length has no time of day: the light is left as it is rather than
        // given the not-a-number that the division would make.
        warnOnce("dayDuration", "DayNightCycle: dayDuration must be above 0");
    }
    if (currentTime > dayDuration) currentTime = 0;
}

}  // namespace game
