// A light. Directional lights (type 0) shine along their object's forward (+z) axis over the
// whole scene; the renderer uses the first live one as the sun. Point lights (type 1) light
// within `range` metres of their object, fading to nothing at the range; the renderer takes up
// to Renderer::kMaxPointLights of them, nearest the camera first.
// Behaviours may change `color` and `intensity` at any time (day and night, lamps switching).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class Light : public Component {
    RS_COMPONENT(Light)
public:
    static constexpr int kDirectional = 0;
    static constexpr int kPoint = 1;

    int type = kDirectional;  // scene field "lightType" ("type" names the class in scene files)
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    float range = 10;  // point lights, metres

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

}  // namespace rs
