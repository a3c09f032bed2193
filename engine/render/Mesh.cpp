// Primitive meshes generated in code, unit sized and centred.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

class Builder {
public:
    MeshData data;

    std::uint32_t vertex(Vec3 p, Vec3 n) {
        n = n.normalized();
        data.vertices.insert(data.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        data.radius = std::max(data.radius, p.length());
        return static_cast<std::uint32_t>(data.vertexCount() - 1);
    }
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { data.indices.insert(data.indices.end(), {a, b, c}); }
    // A flat quad a-b-c-d, counter-clockwise seen from the front.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        Vec3 n = cross(b - a, c - a);
        std::uint32_t i = vertex(a, n), j = vertex(b, n), k = vertex(c, n), l = vertex(d, n);
        tri(i, j, k);
        tri(i, k, l);
    }
};

// Counter-clockwise seen from outside, with x right, y up, z forward (left-handed): seen from
// the front, a face's corners go a -> b -> c with cross(b - a, c - a) pointing at the viewer.
MeshData box() {
    Builder b;
    const float h = 0.5f;
    auto face = [&](Vec3 n, Vec3 u, Vec3 v) {
        // u, v span the face; cross(u, v) = n
        Vec3 c = n * h;
        b.quad(c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h);
    };
    face({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    face({-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    face({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    face({0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    face({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    face({0, 0, -1}, {0, 1, 0}, {1, 0, 0});
    return b.data;
}

MeshData plane() {
    Builder b;
    b.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return b.data;
}

// A solid of revolution about y: `profile` gives (radius, y) from bottom to top, faceted
// along the profile; flat caps close open ends.
MeshData lathe(const std::vector<std::pair<float, float>>& profile, int segments) {
    Builder b;
    auto at = [&](int s, float r, float y) {
        float a = static_cast<float>(s) / static_cast<float>(segments) * 2 * kPi;
        return Vec3{std::cos(a) * r, y, std::sin(a) * r};
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        auto [r0, y0] = profile[i];
        auto [r1, y1] = profile[i + 1];
        if (r0 <= 1e-6f && r1 <= 1e-6f) continue;
        const float dr = r1 - r0, dy = y1 - y0;
        auto normalAt = [&](int k) {
            float a = static_cast<float>(k) / static_cast<float>(segments) * 2 * kPi;
            return Vec3{std::cos(a) * dy, -dr, std::sin(a) * dy};  // outward, across the profile
        };
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = b.vertex(at(s, r0, y0), normalAt(s)), c = b.vertex(at(s + 1, r0, y0), normalAt(s + 1));
            std::uint32_t d = b.vertex(at(s, r1, y1), normalAt(s)), e = b.vertex(at(s + 1, r1, y1), normalAt(s + 1));
            b.tri(a, d, e);
            b.tri(a, e, c);
        }
    }
    auto cap = [&](float r, float y, bool top) {
        if (r <= 1e-6f) return;
        Vec3 n{0, top ? 1.0f : -1.0f, 0};
        std::uint32_t centre = b.vertex({0, y, 0}, n);
        std::uint32_t first = static_cast<std::uint32_t>(b.data.vertexCount());
        for (int s = 0; s <= segments; ++s) b.vertex(at(s, r, y), n);
        for (int s = 0; s < segments; ++s) {
            std::uint32_t i = first + static_cast<std::uint32_t>(s);
            if (top) b.tri(centre, i + 1, i);
            else b.tri(centre, i, i + 1);
        }
    };
    cap(profile.front().first, profile.front().second, false);
    cap(profile.back().first, profile.back().second, true);
    return b.data;
}

std::vector<std::pair<float, float>> sphereProfile(float radius, float yCentre, int rings, float fromAngle, float toAngle) {
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i <= rings; ++i) {
        float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(rings);
        p.push_back({std::max(0.0f, std::cos(a)) * radius, yCentre + std::sin(a) * radius});
    }
    return p;
}

// Smooth normals for spheres and capsules: away from the nearest point of the axis segment.
void smoothAroundAxis(MeshData& m, float yLow, float yHigh) {
    for (std::size_t v = 0; v < m.vertexCount(); ++v) {
        float* p = &m.vertices[v * 6];
        Vec3 pos{p[0], p[1], p[2]};
        Vec3 n = (pos - Vec3{0, std::clamp(pos.y, yLow, yHigh), 0}).normalized();
        if (n.lengthSquared() < 0.5f) n = {0, pos.y >= 0 ? 1.0f : -1.0f, 0};
        p[3] = n.x;
        p[4] = n.y;
        p[5] = n.z;
    }
}

// Facets round the axis at each level of detail. At the coarser levels the profiles of spheres
// and capsules are cut as finely, so their facets are about square; level 0 keeps the rings it
// always had.
constexpr int kSegments[kDetailLevels] = {20, 12, 8};
constexpr int kWheelSegments[kDetailLevels] = {16, 12, 8};

MeshData sphere(int detail) {
    const int segments = kSegments[detail];
    MeshData m = lathe(sphereProfile(0.5f, 0, detail == 0 ? 12 : segments / 2, -kPi / 2, kPi / 2), segments);
    smoothAroundAxis(m, 0, 0);
    return m;
}

MeshData capsule(int detail) {
    const int segments = kSegments[detail], rings = detail == 0 ? 6 : segments / 4;
    auto low = sphereProfile(0.5f, -0.5f, rings, -kPi / 2, 0);
    auto high = sphereProfile(0.5f, 0.5f, rings, 0, kPi / 2);
    low.insert(low.end(), high.begin(), high.end());
    MeshData m = lathe(low, segments);
    smoothAroundAxis(m, -0.5f, 0.5f);
    return m;
}

MeshData cylinder(int detail) { return lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, kSegments[detail]); }

MeshData cone(int detail) { return lathe({{0.5f, -0.5f}, {0, 0.5f}}, kSegments[detail]); }

// A tyre lying along x with hubs standing out of both faces: facets and hubs make its
// turning visible in one colour.
MeshData wheel(int detail) {
    MeshData tyre = lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, kWheelSegments[detail]);
    MeshData hub = lathe({{0.22f, -0.56f}, {0.22f, 0.56f}}, 6);
    const auto base = static_cast<std::uint32_t>(tyre.vertexCount());
    tyre.vertices.insert(tyre.vertices.end(), hub.vertices.begin(), hub.vertices.end());
    for (std::uint32_t i : hub.indices) tyre.indices.push_back(i + base);
    // Lay the y axis along x: (x, y, z) -> (y, -x, z) keeps the winding.
    for (std::size_t v = 0; v < tyre.vertexCount(); ++v) {
        float* p = &tyre.vertices[v * 6];
        for (int k = 0; k < 6; k += 3) {
            float x = p[k], y = p[k + 1];
            p[k] = y;
            p[k + 1] = -x;
        }
    }
    tyre.radius = std::max(tyre.radius, hub.radius);
    return tyre;
}

}  // namespace

std::optional<MeshData> makePrimitive(const std::string& name, int detail) {
    detail = std::clamp(detail, 0, kDetailLevels - 1);
    if (name == "box") return box();
    if (name == "plane") return plane();
    if (name == "sphere") return sphere(detail);
    if (name == "capsule") return capsule(detail);
    if (name == "cylinder") return cylinder(detail);
    if (name == "cone") return cone(detail);
    if (name == "wheel") return wheel(detail);
    return std::nullopt;
}

bool hasDetailLevels(const std::string& name) { return roundAxes(name).lengthSquared() > 0; }

Vec3 roundAxes(const std::string& name) {
    if (name == "sphere") return {1, 1, 1};
    if (name == "cylinder" || name == "cone" || name == "capsule") return {1, 0, 1};
    if (name == "wheel") return {0, 1, 1};
    return {};
}

float roundRadius(Vec3 axes, Vec3 scale) {
    // Every round primitive is cut around a circle of radius 0.5 at unit scale.
    return 0.5f * std::max({axes.x * std::fabs(scale.x), axes.y * std::fabs(scale.y), axes.z * std::fabs(scale.z)});
}

int detailForScreenRadius(float radiusPixels) {
    // A circle of radius r cut into n straight facets strays from it by r (1 - cos(pi / n)).
    for (int level = kDetailLevels - 1; level > 0; --level)
        if (radiusPixels * (1 - std::cos(kPi / static_cast<float>(kSegments[level]))) <= kMaxFacetErrorPixels) return level;
    return 0;
}

MeshData meshFromTriangles(const std::vector<float>& t) {
    Builder b;
    for (std::size_t i = 0; i + 9 <= t.size(); i += 9) {
        Vec3 a{t[i], t[i + 1], t[i + 2]}, c1{t[i + 3], t[i + 4], t[i + 5]}, c2{t[i + 6], t[i + 7], t[i + 8]};
        Vec3 n = cross(c1 - a, c2 - a);
        if (n.lengthSquared() < 1e-16f) n = {0, 1, 0};
        b.tri(b.vertex(a, n), b.vertex(c1, n), b.vertex(c2, n));
    }
    return b.data;
}

}  // namespace rs
