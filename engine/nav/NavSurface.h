// Scene boxes the navigation mesh is baked from (see NavWorld::bake).
// NavSurface: a box whose top face is walkable ground. NavObstacle: a box nothing walks through.
// Both are boxes of `size` centred on their object and placed by its world transform (position,
// rotation and scale). They are read only when the mesh is baked: moving or switching one later
// changes nothing until the next bake.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class NavSurface : public Component {
    RS_COMPONENT(NavSurface)

public:
    // Full box extents in metres, in the object's local axes. Only faces flatter than the
    // mesh's maximum slope become walkable, so in practice the top face is the ground.
    Vec3 size{10, 0.2f, 10};
};

class NavObstacle : public Component {
    RS_COMPONENT(NavObstacle)

public:
    // Full box extents in metres, in the object's local axes. The box is baked as solid and
    // raised by the agent height so that neither its top nor the ground under it is walkable,
    // however low it is.
    Vec3 size{1, 1, 1};
};

}  // namespace rs
