// The look of a scene (one per scene; the renderer uses the first live one, or these defaults):
// sky colour (the clear colour), ambient light, linear fog, and the render scale that quality
// levels set: the scene is drawn at renderScale x the window size and stretched to the window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class World;

class RenderSettings : public Component {
    RS_COMPONENT(RenderSettings)
public:
    Color skyColor{0.53f, 0.74f, 0.92f, 1};
    Color ambientColor{0.75f, 0.8f, 0.9f, 1};
    float ambientIntensity = 0.45f;
    float renderScale = 1;  // 0.5 .. 1 (values outside are clamped)
    bool fog = false;
    Color fogColor{0.7f, 0.78f, 0.86f, 1};
    float fogStart = 40;  // metres from the camera
    float fogEnd = 160;

    static constexpr float kMinRenderScale = 0.5f;
    static constexpr float kMaxRenderScale = 1.0f;

    // The first live RenderSettings of the world, or nullptr.
    static RenderSettings* find(const World& world);

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

}  // namespace rs
