// Camera component: where the view is drawn from. The scene's main camera (isMain) is the
// player's eye; look-at prompts cast their rays from it along its forward (+z) axis.
#pragma once

#include "engine/core/Component.h"

namespace rs {

class World;

class Camera : public Component {
    RS_COMPONENT(Camera)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;   // metres
    float farClip = 500;     // metres; nothing farther is drawn
    bool isMain = false;

    // The first live camera marked isMain (nullptr if none).
    static Camera* main(const World& world);

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

}  // namespace rs
