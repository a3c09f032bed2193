// World-space text (status texts over cars, signs). The renderer draws `text` in `color`, centred
// on the object and facing the camera when `billboard` is set. Without it the text lies in the
// object's x/y plane and reads left to right from either side. Lines are split at '\n'.
// Switching the component off hides it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class Text3D : public Component {
    RS_COMPONENT(Text3D)
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 0.4f;  // height of a line in metres
    bool billboard = true;

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

}  // namespace rs
