// Quaternion and matrix helpers that are too long to keep inline.
#include "engine/core/Math.h"

#include <algorithm>

namespace rs {

// Builds an orthonormal right/up/forward basis from the two directions and converts it to a
// quaternion. Neither argument needs unit length. A forward of almost zero length has no direction
// to follow, so it gives the identity rotation.
Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.lengthSquared() < 1e-12f) return {};
    Vec3 r = cross(up, f);
    // Looking straight along `up` makes the cross product vanish, so +z stands in as the up
    // direction: forward (0, 1, 0) then gives r = (-1, 0, 0) and u = (0, 0, 1). If +z is parallel
    // to forward as well, the next line settles on the x axis.
    if (r.lengthSquared() < 1e-12f) r = cross({0, 0, 1}, f);
    if (r.lengthSquared() < 1e-12f) r = {1, 0, 0};
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Rotation matrix columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves for a component that is large enough to divide by; s is four times that
    // component. A half turn about y has m00 = -1, m11 = 1, m22 = -1, so the trace is -1 and the
    // m11 branch runs: s = 4, y = 1, w = 0. Dividing by w there would divide by zero.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
    }
    return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Cosine of half the angle between the two rotations.
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {  // q and -q are the same rotation: take the shorter way round
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    float wa = 1 - t, wb = t;
    // The sine in the divisor nears zero as the rotations meet, hence the plain weights there. For
    // rotations 90 degrees apart, d is about 0.707 and angle is 45 degrees, so t = 0.5 gives both
    // weights about 0.541.
    if (d < 0.9995f) {  // nearly equal rotations fall back to a normalised lerp
        const float angle = std::acos(d);
        const float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return Quat{wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z}.normalized();
}

// Reads the angles off the rotated axes. Pitch comes from asin and so stays within -90 to 90: a
// pitch of 100 given to euler() comes back as 80, with yaw and roll each turned by 180.
Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): q = Ry * Rx * Rz.
    Vec3 f = rotate({0, 0, 1});
    Vec3 u = rotate({0, 1, 0});
    Vec3 r = rotate({1, 0, 0});
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw, roll;
    // Near straight up or down (pitch beyond about 89.2 degrees) yaw and roll turn about the same
    // axis and f.x, f.z, r.y and u.y all approach zero. The whole turn is then reported as yaw,
    // read from the right axis.
    if (std::fabs(f.y) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        roll = std::atan2(r.y, u.y);
    } else {
        yaw = std::atan2(-r.z, r.x);
        roll = 0;
    }
    return {pitch * kRadToDeg, yaw * kRadToDeg, roll * kRadToDeg};
}

// The columns are the rotated axes times their scale, then the translation, so a point is scaled
// first, then rotated, then moved.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    Vec3 r = q.rotate({1, 0, 0}) * s.x;
    Vec3 u = q.rotate({0, 1, 0}) * s.y;
    Vec3 f = q.rotate({0, 0, 1}) * s.z;
    Mat4 o;
    o.m[0] = r.x; o.m[1] = r.y; o.m[2] = r.z; o.m[3] = 0;
    o.m[4] = u.x; o.m[5] = u.y; o.m[6] = u.z; o.m[7] = 0;
    o.m[8] = f.x; o.m[9] = f.y; o.m[10] = f.z; o.m[11] = 0;
    o.m[12] = t.x; o.m[13] = t.y; o.m[14] = t.z; o.m[15] = 1;
    return o;
}

Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
    // Left-handed view space (+z forward) into OpenGL clip space.
    float t = 1.0f / std::tan(fovY * kDegToRad * 0.5f);
    Mat4 o;
    // A new Mat4 is the identity, and its 1 in m[15] would otherwise be added to clip w.
    for (float& v : o.m) v = 0;
    o.m[0] = t / aspect;
    o.m[5] = t;
    o.m[10] = (f + n) / (f - n);
    // Copies view z into clip w for the perspective divide. With n = 1 and f = 3, m[10] is 2 and
    // m[14] is -3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1. n and f must differ.
    o.m[11] = 1;
    o.m[14] = -2 * f * n / (f - n);
    return o;
}

// The inverse of the camera's own pose: the axes go in as rows, which transposes the rotation, and
// the dot products move the eye to the origin. `up` must not be parallel to `forward`.
Mat4 Mat4::lookAt(Vec3 eye, Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    Vec3 r = cross(up, f).normalized();
    Vec3 u = cross(f, r);
    Mat4 o;
    o.m[0] = r.x; o.m[4] = r.y; o.m[8] = r.z;
    o.m[1] = u.x; o.m[5] = u.y; o.m[9] = u.z;
    o.m[2] = f.x; o.m[6] = f.y; o.m[10] = f.z;
    o.m[3] = 0; o.m[7] = 0; o.m[11] = 0;
    o.m[12] = -dot(r, eye);
    o.m[13] = -dot(u, eye);
    o.m[14] = -dot(f, eye);
    o.m[15] = 1;
    return o;
}

Mat4 Mat4::operator*(const Mat4& b) const {
    Mat4 o;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            // Element (row r, column c) lives at c * 4 + r. The product applies b first, then this
            // matrix.
            for (int k = 0; k < 4; ++k) s += m[k * 4 + r] * b.m[c * 4 + k];
            o.m[c * 4 + r] = s;
        }
    return o;
}

// Takes w as 1 and does no perspective divide, so it suits affine matrices such as those from trs
// and lookAt.
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves the translation out; scale still applies, so the result may not keep its length.
Vec3 Mat4::transformDirection(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Mat4 Mat4::inverse() const {
    // General 4x4 inverse (cofactors); the matrices here are small in number.
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing the cofactors found above.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 o;
    // A matrix that is singular or nearly so yields the identity. The limit is on the determinant:
    // a uniform scale of 0.001 has 1e-9 and is inverted, one of 1e-7 has 1e-21 and is not.
    if (std::fabs(det) < 1e-20f) return o;
    float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) o.m[i] = inv[i] * invDet;
    return o;
}

}  // namespace rs
