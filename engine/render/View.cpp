// Camera matrices and world-to-screen projection.
#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace rs {

// Turns a camera pose into matrices, then uses them to place points and spheres on the viewport
// and to choose a level of detail. Both makeView overloads end in this one, which forces the clips
// and the size into a usable range before the matrices are built. The projection helpers read the
// scales m[0] and m[5] and the stored clip and size from the View, so a View filled by hand needs
// those fields to agree with its matrices.
View makeView(Vec3 eye, Quat rotation, float fovY, float nearClip, float farClip, float width, float height) {
    View v;
    v.eye = eye;
    v.forward = rotation.rotate({0, 0, 1});
    v.up = rotation.rotate({0, 1, 0});
    v.right = rotation.rotate({1, 0, 0});
    v.nearClip = std::max(1e-3f, nearClip);
    // Keeps far beyond near even when the two are given equal or swapped: near 5 and far 2 give
    // far 5.001, so the depth range isn't zero or negative.
    v.farClip = std::max(v.nearClip + 1e-3f, farClip);
    v.width = std::max(1.0f, width);
    v.height = std::max(1.0f, height);
    v.view = Mat4::lookAt(eye, v.forward, v.up);
    v.projection = Mat4::perspective(std::clamp(fovY, 1.0f, 179.0f), v.width / v.height, v.nearClip, v.farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

View makeView(const Camera& camera, float width, float height) {
    const GameObject& o = camera.object();
    return makeView(o.position(), o.rotation(), camera.fieldOfView, camera.nearClip, camera.farClip, width, height);
}

ScreenPoint worldToScreen(const View& view, Vec3 world) {
    const Vec3 c = view.view.transformPoint(world);
    ScreenPoint p;
    p.depth = c.z;
    p.inFront = c.z > view.nearClip;
    // The perspective divide uses |z| so points behind still give a usable direction.
    const float w = std::max(std::fabs(c.z), 1e-4f);
    const float* m = view.projection.m;
    const float ndcX = (m[0] * c.x) / w;
    const float ndcY = (m[5] * c.y) / w;
    p.x = (ndcX * 0.5f + 0.5f) * view.width;
    // Screen y runs down while ndc y runs up, hence the subtraction: at height 720, ndcY 0.5 lands
    // on 0.25 * 720 = 180.
    p.y = (0.5f - ndcY * 0.5f) * view.height;
    return p;
}

ScreenRect unite(const ScreenRect& a, const ScreenRect& b) {
    // An empty rect is skipped, as its corners would still stretch the result: a default one would
    // pull it to the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    // Rects that don't overlap come out with x0 >= x1 or y0 >= y1, which empty() reports: [0, 10)
    // and [20, 30) give x0 = 20, x1 = 10.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

ScreenRect sphereOnScreen(const View& view, Vec3 centre, float radius) {
    const ScreenRect all{0, 0, static_cast<int>(std::ceil(view.width)), static_cast<int>(std::ceil(view.height))};
    const Vec3 c = view.view.transformPoint(centre);
    // Written as a negation so that a NaN depth also yields the whole viewport. Past this line the
    // sphere lies wholly in front of the eye.
    if (!(c.z - radius > view.nearClip)) return all;
    // On each axis the image's edges are where the planes through the eye that touch the
    // sphere meet the screen: at the centre's angle from the forward axis plus and minus the
    // angle the radius spans.
    const float* m = view.projection.m;
    auto extent = [&](float across, float scale, float& lo, float& hi) {
        const float d = std::sqrt(across * across + c.z * c.z);
        // With across 0, c.z 5 and radius 3, half is asin(0.6) and its tangent 0.75: wider than
        // the naive 3 / 5, because the sight line touches the sphere in front of its centre.
        const float mid = std::atan2(across, c.z), half = std::asin(std::min(1.0f, radius / d));
        lo = scale * std::tan(std::max(mid - half, -1.5f));
        hi = scale * std::tan(std::min(mid + half, 1.5f));
    };
    float lx, hx, ly, hy;
    extent(c.x, m[0], lx, hx);
    extent(c.y, m[5], ly, hy);
    // Bounds the value before the casts to int, which are undefined for floats out of range. One
    // pixel of overshoot keeps off-screen spheres empty: at width 1280, a sphere far to the right
    // gives 1281 for both edges, so x0 is 1280 and the clipped x1 is 1280 too.
    auto pixel = [](float v, float size) { return std::clamp(v, -1.0f, size + 1.0f); };
    const float x0 = pixel((lx * 0.5f + 0.5f) * view.width, view.width), x1 = pixel((hx * 0.5f + 0.5f) * view.width, view.width);
    const float y0 = pixel((0.5f - hy * 0.5f) * view.height, view.height), y1 = pixel((0.5f - ly * 0.5f) * view.height, view.height);
    return intersect(all, {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, static_cast<int>(std::ceil(x1)) + 1,
                           static_cast<int>(std::ceil(y1)) + 1});
}

int detailLevelAt(const View& view, Vec3 centre, float reach, float round) {
    // The near clip is the floor, so an eye inside the sphere doesn't cause a division by zero or
    // a negative distance.
    const float nearest = std::max(distance(centre, view.eye) - reach, view.nearClip);
    const float pixelsPerMetre = view.projection.m[5] * view.height * 0.5f / nearest;  // m[5] = 1 / tan(fov / 2)
    return detailForScreenRadius(round * pixelsPerMetre);
}

}  // namespace rs
