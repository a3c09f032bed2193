// Mesh data on the CPU: the primitives MeshRenderer names, and meshes from inline triangle
// lists. Vertices are position and normal (six floats); triangles are counter-clockwise seen
// from outside. The renderer uploads these once and keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rs {

struct MeshData {
    std::vector<float> vertices;  // x, y, z, nx, ny, nz per vertex
    std::vector<std::uint32_t> indices;
    float radius = 0;  // bounding sphere radius around the origin, metres

    std::size_t vertexCount() const { return vertices.size() / 6; }
};

// Curved primitives come at kDetailLevels levels of detail, 0 the finest (the one a close look
// shows); boxes and planes are the same at every level.
constexpr int kDetailLevels = 3;
// How far a coarser level's outline may stray from the finest one's, in pixels on screen.
constexpr float kMaxFacetErrorPixels = 0.5f;

// The primitive of that name ("box", "cylinder", "sphere", "capsule", "plane", "cone",
// "wheel") at a level of detail, or nullopt for any other name.
std::optional<MeshData> makePrimitive(const std::string& name, int detail = 0);
// Whether the primitive of that name is drawn coarser when small on screen.
bool hasDetailLevels(const std::string& name);
// Which axes' scales size the round cross-section its facets are cut around (1 for each such
// axis: all three for a sphere, x and z for shapes turned about y, y and z for the wheel, which
// lies along x); zero for a primitive without levels of detail.
Vec3 roundAxes(const std::string& name);
// The radius of that round cross-section under per-axis scales `scale`.
float roundRadius(Vec3 roundAxes, Vec3 scale);
// The coarsest level of detail whose facets stay within kMaxFacetErrorPixels of a true curve
// for a round cross-section whose radius covers `radiusPixels` on screen.
int detailForScreenRadius(float radiusPixels);
// A flat-shaded mesh from nine floats per triangle; a trailing partial triangle is ignored
// and degenerate triangles get an upward normal.
MeshData meshFromTriangles(const std::vector<float>& triangles);

}  // namespace rs
