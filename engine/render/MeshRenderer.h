// Draws a mesh at its object's world transform in one colour. `mesh` names a primitive made in
// code, unit sized and centred on the object: "box" (1 m cube), "cylinder" and "cone" (1 m
// across, 1 m tall, along y), "sphere" (1 m across), "capsule" (1 m across, 2 m tall, along y),
// "plane" (1 x 1 m in x/z, facing up), "wheel" (a cylinder 1 m across and 1 m wide lying along x,
// with a hub). Any other name, or a non-empty `triangles` list, draws that list instead:
// nine floats (three x, y, z corners in the object's space, metres) per triangle, flat shaded
// and drawn from both sides, so the corner order does not matter.
//
// The colour is this object's own: a behaviour that gives one object its own colour sets
// `color` on it, and no other object changes. `emissive` draws the colour unlit (lamps, signs).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class MeshRenderer : public Component {
    RS_COMPONENT(MeshRenderer)
public:
    std::string mesh = "box";
    Color color{0.8f, 0.8f, 0.8f, 1};
    bool emissive = false;
    std::vector<float> triangles;  // optional inline mesh, see above

    // Code that changes `triangles` after the object was first drawn bumps this, so the
    // renderer uploads the list again.
    int trianglesVersion = 0;

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

}  // namespace rs
