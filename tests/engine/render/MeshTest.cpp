// The primitive meshes: unit sized and centred, and wound so that no face is culled away
// (each triangle's corner order agrees with its normals, which point outwards).
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rs {
namespace {

Vec3 pos(const MeshData& m, std::uint32_t i) { return {m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2]}; }
Vec3 nrm(const MeshData& m, std::uint32_t i) { return {m.vertices[i * 6 + 3], m.vertices[i * 6 + 4], m.vertices[i * 6 + 5]}; }

TEST(Mesh, EveryPrimitiveIsUnitSizedCentredAndWoundOutwards) {
    struct Case {
        const char* name;
        Vec3 half;  // half extents of its bounds
    };
    const Case cases[] = {{"box", {0.5f, 0.5f, 0.5f}},      {"cylinder", {0.5f, 0.5f, 0.5f}}, {"sphere", {0.5f, 0.5f, 0.5f}},
                          {"capsule", {0.5f, 1, 0.5f}},     {"plane", {0.5f, 0, 0.5f}},       {"cone", {0.5f, 0.5f, 0.5f}},
                          {"wheel", {0.56f, 0.5f, 0.5f}}};
    for (int detail = 0; detail < kDetailLevels; ++detail) {
        for (const Case& c : cases) {
            SCOPED_TRACE("level of detail " + std::to_string(detail));
            auto mesh = makePrimitive(c.name, detail);
            ASSERT_TRUE(mesh) << c.name;
            const MeshData& m = *mesh;
            ASSERT_GT(m.indices.size(), 0u) << c.name;
            ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
            Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (std::uint32_t v = 0; v < m.vertexCount(); ++v) {
                Vec3 p = pos(m, v);
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
                EXPECT_NEAR(nrm(m, v).length(), 1, 1e-3f) << c.name;
                EXPECT_LE(p.length(), m.radius + 1e-4f) << c.name << ": the bounding radius covers every corner";
            }
            EXPECT_NEAR(hi.x, c.half.x, 1e-3f) << c.name;
            EXPECT_NEAR(hi.y, c.half.y, 1e-3f) << c.name;
            EXPECT_NEAR(hi.z, c.half.z, 1e-3f) << c.name;
            EXPECT_NEAR(lo.x, -c.half.x, 1e-3f) << c.name;
            EXPECT_NEAR(lo.y, -c.half.y, 1e-3f) << c.name;
            EXPECT_NEAR(lo.z, -c.half.z, 1e-3f) << c.name;

            int badWinding = 0, inward = 0;
            for (std::size_t t = 0; t < m.indices.size(); t += 3) {
                const std::uint32_t a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
                ASSERT_LT(std::max({a, b, d}), m.vertexCount()) << c.name;
                const Vec3 face = cross(pos(m, b) - pos(m, a), pos(m, d) - pos(m, a));
                if (face.lengthSquared() < 1e-12f) continue;
                const Vec3 n = nrm(m, a) + nrm(m, b) + nrm(m, d);
                badWinding += dot(face, n) <= 0;
                // Every primitive is convex around its centre except the wheel's hub rims and the
                // flat plane, whose faces still point away from it.
                const Vec3 centre = (pos(m, a) + pos(m, b) + pos(m, d)) / 3.0f;
                inward += std::string(c.name) != "plane" && dot(face, centre) < 0;
            }
            EXPECT_EQ(badWinding, 0) << c.name;
            EXPECT_EQ(inward, 0) << c.name;
        }
    }
    ASSERT_TRUE(makePrimitive("plane"));
    EXPECT_GT(nrm(*makePrimitive("plane"), 0).y, 0.99f) << "the plane faces up";
}

// Curved primitives get coarser level by level; the level chosen for a size on screen keeps the
// outline within the allowed error, and anything large on screen is drawn at the finest level.
TEST(Mesh, LevelsOfDetailGetCoarserAndAreChosenByTheSizeOnScreen) {
    for (const char* name : {"cylinder", "sphere", "capsule", "cone", "wheel"}) {
        ASSERT_TRUE(hasDetailLevels(name)) << name;
        for (int detail = 1; detail < kDetailLevels; ++detail)
            EXPECT_LT(makePrimitive(name, detail)->indices.size(), makePrimitive(name, detail - 1)->indices.size()) << name << " " << detail;
    }
    for (const char* name : {"box", "plane", "teapot"}) EXPECT_FALSE(hasDetailLevels(name)) << name;
    EXPECT_EQ(makePrimitive("sphere", 0)->indices.size(), makePrimitive("sphere")->indices.size()) << "the finest is the default";
    EXPECT_EQ(makePrimitive("sphere", 99)->indices.size(), makePrimitive("sphere", kDetailLevels - 1)->indices.size())
        << "a level past the last is the coarsest";

    // The widest silhouette error of a level: the gap between a circle and its facets round the
    // axis, for a shape whose bounding radius covers `px` pixels.
    auto error = [](int detail, float px) {
        // A cylinder of n facets has 4n triangles: two on each side facet, one in each cap.
        const auto facets = static_cast<float>(makePrimitive("cylinder", detail)->indices.size() / 12);
        return px * (1 - std::cos(3.14159265f / facets));
    };
    struct Case {
        float px;
        int detail;
    };
    const Case cases[] = {{0, kDetailLevels - 1}, {5, kDetailLevels - 1}, {10, 1}, {2000, 0}};
    int last = kDetailLevels - 1;
    for (const Case& c : cases) {
        const int d = detailForScreenRadius(c.px);
        EXPECT_EQ(d, c.detail) << c.px << " px";
        EXPECT_LE(d, last) << "larger on screen is never coarser";
        last = d;
        if (d > 0) {
            EXPECT_LE(error(d, c.px), kMaxFacetErrorPixels + 1e-4f) << c.px << " px";
        }
        if (d < kDetailLevels - 1) {
            EXPECT_GT(error(d + 1, c.px), kMaxFacetErrorPixels) << c.px << " px: the coarsest level that fits";
        }
    }
}

TEST(Mesh, UnknownNamesGiveNoPrimitive) {
    EXPECT_FALSE(makePrimitive("teapot"));
    EXPECT_FALSE(makePrimitive(""));
}

TEST(Mesh, InlineTrianglesAreFlatShadedAndIgnoreALeftOverPartialTriangle) {
    const std::vector<float> t = {0, 0, 0, 0, 1, 0, 1, 0, 0,   // faces -z
                                  0, 0, 0, 0, 0, 0, 0, 0, 0,   // degenerate
                                  5, 5};                       // partial
    MeshData m = meshFromTriangles(t);
    ASSERT_EQ(m.vertexCount(), 6u);
    ASSERT_EQ(m.indices.size(), 6u);
    const Vec3 expected = cross(Vec3{0, 1, 0}, Vec3{1, 0, 0}).normalized();
    for (std::uint32_t v = 0; v < 3; ++v) EXPECT_NEAR(dot(nrm(m, v), expected), 1, 1e-5f);
    EXPECT_NEAR(nrm(m, 3).y, 1, 1e-5f) << "a degenerate triangle gets an upward normal";
    EXPECT_NEAR(m.radius, 1, 1e-5f);
}

}  // namespace
}  // namespace rs
