// The on-screen movement stick (bottom-left on touch screens). A touch that begins on it holds
// it until that touch ends; the ui module writes the knob's offset into `valueX`/`valueY`.
#pragma once

#include "engine/ui/Widgets.h"

namespace rs {

class Joystick : public Widget {
    RS_COMPONENT(Joystick)
public:
    Color color{1, 1, 1, 0.22f};      // the base ring
    Color knobColor{1, 1, 1, 0.55f};  // the knob
    // The knob's offset from the centre over the stick's radius (half its smaller side):
    // x right, y up (forward), length at most 1; 0 while no finger holds it.
    float valueX = 0, valueY = 0;
    int touchId = -1;  // the finger holding it, -1 when free
};

}  // namespace rs
