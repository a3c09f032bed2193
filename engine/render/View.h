// The view a camera gives: its view and projection matrices for a viewport aspect, and the
// projection of world points to window pixels (used by the renderer, the ui module's world
// canvases and off-screen markers, and the driver).
#pragma once

#include "engine/core/Math.h"

namespace rs {

class Camera;

struct View {
    Mat4 view;        // world -> camera space (+z forward)
    Mat4 projection;  // camera space -> clip space
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
    float nearClip = 0.1f, farClip = 500;
    float width = 1280, height = 720;  // viewport, pixels
};

struct ScreenPoint {
    float x = 0, y = 0;  // window pixels, origin top-left, y down
    float depth = 0;     // distance along the camera's forward axis, metres (<= 0: behind)
    bool inFront = false;  // depth beyond the near clip
};

// The view of `camera` (its object's world pose; scale is ignored) on a viewport of
// `width` x `height` pixels.
View makeView(const Camera& camera, float width, float height);
// The same for an explicit pose (benchmarks and tests).
View makeView(Vec3 eye, Quat rotation, float fovY, float nearClip, float farClip, float width, float height);

ScreenPoint worldToScreen(const View& view, Vec3 world);

// Whole pixels [x0, x1) x [y0, y1) of the viewport, origin top-left, y down.
struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const ScreenRect&) const = default;
};
ScreenRect unite(const ScreenRect& a, const ScreenRect& b);
ScreenRect intersect(const ScreenRect& a, const ScreenRect& b);

// The pixels the sphere (`centre`, `radius`) can cover, with a pixel to spare and clipped to
// the viewport: the whole viewport when the sphere reaches the near clip.
ScreenRect sphereOnScreen(const View& view, Vec3 centre, float radius);

// The level of detail (see Mesh.h) for curved shapes of round radius `round` (metres) anywhere
// within the sphere (`centre`, `reach`): judged at its nearest point to the eye, so no shape in
// it is drawn coarser than its size on screen allows.
int detailLevelAt(const View& view, Vec3 centre, float reach, float round);

}  // namespace rs
