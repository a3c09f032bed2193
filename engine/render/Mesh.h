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

// The primitive of that name ("box", "cylinder", "sphere", "capsule", "plane", "cone",
// "wheel"), or nullopt for any other name.
std::optional<MeshData> makePrimitive(const std::string& name);
// A flat-shaded mesh from nine floats per triangle; a trailing partial triangle is ignored
// and degenerate triangles get an upward normal.
MeshData meshFromTriangles(const std::vector<float>& triangles);

}  // namespace rs
