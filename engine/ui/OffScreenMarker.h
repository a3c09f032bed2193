// Points to its object when the object is off the screen: the ui module places an arrow at the
// window edge in the object's direction (and hides it while the object is in view).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class OffScreenMarker : public Component {
    RS_COMPONENT(OffScreenMarker)
public:
    Color color{1, 0.82f, 0.1f, 1};
    float size = 44;    // arrow length, reference pixels
    float margin = 36;  // distance of the arrow's tip from the window edge, reference pixels

    // Written by each layout: whether the arrow shows, where its tip is (window pixels) and the
    // direction it points (radians from +x towards +y, y down).
    bool offScreen = false;
    float screenX = 0, screenY = 0;
    float angle = 0;

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

}  // namespace rs
