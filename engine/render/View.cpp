// Camera matrices and world-to-screen projection.
#include "engine/render/View.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace rs {

View makeView(Vec3 eye, Quat rotation, float fovY, float nearClip, float farClip, float width, float height) {
    View v;
    v.eye = eye;
    v.forward = rotation.rotate({0, 0, 1});
    v.up = rotation.rotate({0, 1, 0});
    v.right = rotation.rotate({1, 0, 0});
    v.nearClip = std::max(1e-3f, nearClip);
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
    p.y = (0.5f - ndcY * 0.5f) * view.height;
    return p;
}

int detailLevelAt(const View& view, Vec3 centre, float reach, float round) {
    const float nearest = std::max(distance(centre, view.eye) - reach, view.nearClip);
    const float pixelsPerMetre = view.projection.m[5] * view.height * 0.5f / nearest;  // m[5] = 1 / tan(fov / 2)
    return detailForScreenRadius(round * pixelsPerMetre);
}

}  // namespace rs
