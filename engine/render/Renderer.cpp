// OpenGL drawing of meshes, 3D text and particles into a scaled offscreen target.
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Text3D.h"
#include "engine/render/View.h"

namespace rs {

namespace {

// Shader bodies use the subset common to GLSL 3.30 core and GLSL ES 3.00; only the first line
// differs.
const char* kHeaderGl = "#version 330 core\n";
const char* kHeaderGles = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;  // merged scenery's own colours; white for a single mesh
// What differs from one mesh to the next comes per instance (meshes of one shape are drawn in
// one call) or as a constant attribute, and is handed on flat: a software rasteriser copies the
// fragment stage's uniforms for every draw that changes one, which cost more than the drawing.
layout(location = 3) in mat4 aModel;      // 3 to 6
layout(location = 7) in mat3 aNormalMat;  // 7 to 9
layout(location = 10) in vec4 aTint;
layout(location = 11) in vec2 aFlags;     // emissive, two-sided: 0 or 1
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
flat out vec4 vColor;
flat out int vEmissive;
flat out int vTwoSided;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = aNormalMat * aNormal;
    vColor = vec4(aTint.rgb * aColor, aTint.a);
    vEmissive = aFlags.x > 0.5 ? 1 : 0;
    vTwoSided = aFlags.y > 0.5 ? 1 : 0;
    gl_Position = uViewProj * w;
}
)";

// Built once for each number of point lights and for fog on and off (kPointLights and kFog,
// put in front): a loop of known length becomes straight code, where a software rasteriser's
// loop to a uniform count costs about as much again in loop work and indexed reads, and a
// branch on a uniform is worked through whichever way it goes.
const char* kMeshFs = R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
flat in int vEmissive;
flat in int vTwoSided;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uPointPos[8];
uniform vec3 uPointColor[8];
uniform vec2 uFog;  // start and end, metres from the eye
uniform vec3 uFogColor;
layout(location = 0) out vec4 outColor;
// x to the 40th by squaring: a software rasteriser's pow is a log and an exponential.
float pow40(float x) {
    float x2 = x * x;
    float x4 = x2 * x2;
    float x8 = x4 * x4;
    float x16 = x8 * x8;
    float x32 = x16 * x16;
    return x32 * x8;
}
void main() {
    vec3 c = vColor.rgb;
    vec3 toEye = uEye - vWorld;
    if (vEmissive == 0) {
        vec3 n = normalize(vNormal);
        if (vTwoSided == 1 && dot(n, toEye) < 0.0) n = -n;
        vec3 light = uAmbient * (0.6 + 0.4 * (0.5 + 0.5 * n.y));
        light += uSunColor * max(dot(n, -uSunDir), 0.0);
        for (int i = 0; i < kPointLights; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * (att * att) * max(dot(n, d / max(dist, 0.0001)), 0.0);
        }
        vec3 h = normalize(normalize(toEye) - uSunDir);
        c = c * light + uSunColor * (pow40(max(dot(n, h), 0.0)) * 0.12);
    }
    if (kFog) {
        float f = clamp((length(toEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        c = mix(c, uFogColor, f);
    }
    outColor = vec4(c, vColor.a);
}
)";

// Text and particles: coloured quads; text samples the glyph atlas, particles are round.
const char* kQuadVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kTextFs = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 outColor;
void main() {
    float a = texture(uAtlas, vUv).r * vColor.a;
    if (a < 0.02) discard;
    outColor = vec4(vColor.rgb, a);
}
)";

const char* kParticleFs = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 outColor;
void main() {
    float d = length(vUv);
    if (d > 1.0) discard;
    outColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, d)));
}
)";

// The scene's target onto the window: one rectangle over the whole window, its texture
// coordinates from the corner numbers. Bilinear when the scene is smaller than the window.
const char* kCopyVs = R"(
out vec2 vUv;
void main() {
    vUv = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kCopyFs = R"(
in vec2 vUv;
uniform sampler2D uScene;
layout(location = 0) out vec4 outColor;
void main() { outColor = texture(uScene, vUv); }
)";

// What one mesh drawn in an instanced call takes: its model matrix (16 floats, column-major),
// normal matrix (9), colour (4) and flags (2), padded to 32 floats.
constexpr int kInstanceFloats = 32;
constexpr int kInstanceModel = 0, kInstanceNormal = 16, kInstanceTint = 25, kInstanceFlags = 29;
constexpr GLuint kAttrModel = 3, kAttrNormal = 7, kAttrTint = 10, kAttrFlags = 11;

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0, cbo = 0;
    GLuint instancedVao = 0;  // the same vertices with per-instance attributes, made at the first instanced draw
    GLsizei indexCount = 0;
    float radius = 0;
    GpuMesh* coarser = nullptr;  // the next level of detail of a curved primitive
    Vec3 roundAxes{};            // see roundAxes() in Mesh.h

    GpuMesh* atDetail(int level) {
        GpuMesh* m = this;
        for (; level > 0 && m->coarser; --level) m = m->coarser;
        return m;
    }

    // Position and normal from `vbo`, six floats a vertex, for the bound vertex array.
    void pointAtVertices() const {
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    }

    // `colors`, three floats a vertex, gives merged scenery its members' colours.
    void upload(const MeshData& m, const std::vector<float>* colors = nullptr) {
        if (!vao) {
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vbo);
            glGenBuffers(1, &ibo);
        }
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(float)), m.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(), GL_STATIC_DRAW);
        pointAtVertices();
        if (colors) {
            if (!cbo) glGenBuffers(1, &cbo);
            glBindBuffer(GL_ARRAY_BUFFER, cbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors->size() * sizeof(float)), colors->data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
        }
        glBindVertexArray(0);
        indexCount = static_cast<GLsizei>(m.indices.size());
        radius = m.radius;
    }
    void release() {
        if (!vao) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        if (cbo) glDeleteBuffers(1, &cbo);
        if (instancedVao) glDeleteVertexArrays(1, &instancedVao);
        vao = vbo = ibo = cbo = instancedVao = 0;
    }

    // Binds the instanced vertex array with its per-instance attributes read from the buffer
    // `instances` from instance `first` on.
    void bindInstanced(GLuint instances, std::size_t first) {
        if (!instancedVao) {
            glGenVertexArrays(1, &instancedVao);
            glBindVertexArray(instancedVao);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            pointAtVertices();
            for (GLuint a = kAttrModel; a <= kAttrFlags; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
        }
        glBindVertexArray(instancedVao);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        auto at = [&](int offset) { return reinterpret_cast<void*>((first * kInstanceFloats + static_cast<std::size_t>(offset)) * sizeof(float)); };
        for (int c = 0; c < 4; ++c) glVertexAttribPointer(kAttrModel + c, 4, GL_FLOAT, GL_FALSE, stride, at(kInstanceModel + c * 4));
        for (int c = 0; c < 3; ++c) glVertexAttribPointer(kAttrNormal + c, 3, GL_FLOAT, GL_FALSE, stride, at(kInstanceNormal + c * 3));
        glVertexAttribPointer(kAttrTint, 4, GL_FLOAT, GL_FALSE, stride, at(kInstanceTint));
        glVertexAttribPointer(kAttrFlags, 2, GL_FLOAT, GL_FALSE, stride, at(kInstanceFlags));
    }
};

// A stream of coloured quads (text, particles) rebuilt each frame.
struct QuadStream {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<float> vertices;  // x, y, z, u, v, r, g, b, a
    std::size_t indexCapacity = 0;

    void init() {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        const GLsizei stride = 9 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBindVertexArray(0);
        vertices.reserve(9 * 4 * 1024);
    }
    void release() {
        if (!vao) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        vao = 0;
    }
    void clear() { vertices.clear(); }
    std::size_t quads() const { return vertices.size() / 36; }
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u0, float v0, float u1, float v1, Color col) {
        // a top-left, b top-right, c bottom-right, d bottom-left
        const float q[36] = {a.x, a.y, a.z, u0, v0, col.r, col.g, col.b, col.a,
                             b.x, b.y, b.z, u1, v0, col.r, col.g, col.b, col.a,
                             c.x, c.y, c.z, u1, v1, col.r, col.g, col.b, col.a,
                             d.x, d.y, d.z, u0, v1, col.r, col.g, col.b, col.a};
        vertices.insert(vertices.end(), std::begin(q), std::end(q));
    }
    void draw() {
        const std::size_t n = quads();
        if (n == 0) return;
        glBindVertexArray(vao);
        if (n > indexCapacity) {
            // Grows rarely (the index pattern is the same for every quad).
            indexCapacity = std::max<std::size_t>(n, indexCapacity * 2);
            std::vector<std::uint32_t> idx(indexCapacity * 6);
            for (std::size_t q = 0; q < indexCapacity; ++q) {
                const auto b = static_cast<std::uint32_t>(q * 4);
                const std::uint32_t six[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
                std::copy(std::begin(six), std::end(six), idx.begin() + static_cast<std::ptrdiff_t>(q * 6));
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(), GL_STATIC_DRAW);
        }
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }
};

struct MeshProgram {
    GLuint program = 0;
    bool failed = false;  // did not link; not tried again
    GLint viewProj, sunDir, sunColor, ambient, eye, pointPos, pointColor, fog, fogColor;
};

// Upper 3x3 of the inverse transpose, column-major, for normals under non-uniform scale.
// The cofactor matrix is the inverse transpose times the determinant; only its sign matters
// for a normal (mirrored objects would otherwise light inside out).
void normalMatrix(const Mat4& m, float out[9]) {
    const float a = m.m[0], b = m.m[4], c = m.m[8];
    const float d = m.m[1], e = m.m[5], f = m.m[9];
    const float g = m.m[2], h = m.m[6], i = m.m[10];
    const float co[3][3] = {{e * i - f * h, -(d * i - f * g), d * h - e * g},
                            {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                            {b * f - c * e, -(a * f - c * d), a * e - b * d}};
    const float det = a * co[0][0] + b * co[0][1] + c * co[0][2];
    const float sign = det < 0 ? -1.0f : 1.0f;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) out[col * 3 + r] = co[r][col] * sign;
}

// How many triangles are sent before the rasteriser is handed them (a flush), so that it
// works on them while the rest of the frame is sent.
constexpr int kFlushTriangles = 6000;

// The most triangles a mesh may have to be drawn in pieces, with and without its lamps.
constexpr int kSplitTriangles = 64;

// Uploads an 8-bit coverage image with its whole mipmap chain, each level the 2x2 average of
// the one above (edge texels repeat on odd sizes). Made here rather than by glGenerateMipmap,
// which on a software GL costs about a tenth of a second at start for the text atlas.
void uploadCoverageMips(int w, int h, const std::vector<unsigned char>& pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> above, level;
    const unsigned char* src = pixels.data();
    for (int lv = 1; w > 1 || h > 1; ++lv) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        level.resize(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh));
        for (int y = 0; y < nh; ++y) {
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                const auto at = [&](int px, int py) { return static_cast<unsigned>(src[static_cast<std::size_t>(py) * w + px]); };
                level[static_cast<std::size_t>(y) * nw + x] =
                    static_cast<unsigned char>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
            }
        }
        glTexImage2D(GL_TEXTURE_2D, lv, GL_R8, nw, nh, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
        above.swap(level);
        src = above.data();
        w = nw;
        h = nh;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

struct Plane {
    float a, b, c, d;
};

// The six frustum planes of a view-projection matrix (pointing inwards).
void frustumPlanes(const Mat4& vp, Plane out[6]) {
    auto row = [&](int r, int c) { return vp.m[c * 4 + r]; };
    for (int k = 0; k < 3; ++k) {
        for (int s = 0; s < 2; ++s) {
            const float sign = s == 0 ? 1.0f : -1.0f;
            Plane p{row(3, 0) + sign * row(k, 0), row(3, 1) + sign * row(k, 1), row(3, 2) + sign * row(k, 2),
                    row(3, 3) + sign * row(k, 3)};
            const float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
            if (len > 0) p = {p.a / len, p.b / len, p.c / len, p.d / len};
            out[k * 2 + s] = p;
        }
    }
}

bool sphereVisible(const Plane planes[6], Vec3 c, float r) {
    for (int i = 0; i < 6; ++i)
        if (planes[i].a * c.x + planes[i].b * c.y + planes[i].c * c.z + planes[i].d < -r) return false;
    return true;
}


// How much a model matrix scales each of the mesh's own axes.
Vec3 axisScales(const Mat4& model) {
    return {Vec3{model.m[0], model.m[1], model.m[2]}.length(), Vec3{model.m[4], model.m[5], model.m[6]}.length(),
            Vec3{model.m[8], model.m[9], model.m[10]}.length()};
}

// The radius of a mesh's bounding sphere under a model matrix (its largest axis scale).
float worldRadius(const GpuMesh& mesh, const Mat4& model) {
    const Vec3 s = axisScales(model);
    return mesh.radius * std::max({s.x, s.y, s.z});
}

// The radius of a curved primitive's round cross-section under a model matrix: the size its
// level of detail is chosen by (a tall thin pole is as round as its girth, not its height).
float worldRoundRadius(const GpuMesh& mesh, const Mat4& model) { return roundRadius(mesh.roundAxes, axisScales(model)); }


// Scenery that stands still is merged: meshes whose pose, colour and shape have not changed for
// a while are copied in world space, each vertex with its mesh's colour, into one buffer per
// lighting, 24 m cell of ground and (for curved shapes) size, drawn with one call and culled by
// the cell's bounds. Meshes wider than half a cell (ground, roads, roofs) go in a batch of their
// own for the cell, which keeps the cell's bounds tight and leaves few triangles to draw in pieces
// (see drawMeshes). Anything that changes again leaves its batch at once (the batch is rebuilt
// without it) and is drawn on its own.
constexpr int kStillFramesToMerge = 30;
constexpr float kBatchCell = 24;  // metres

struct BatchKey {
    bool emissive = false, twoSided = false;
    int cellX = 0, cellZ = 0;
    int sizeClass = 0;  // curved primitives of about one size share a batch and its level of detail
    bool wide = false;  // wider than half a cell
    bool operator==(const BatchKey&) const = default;
};

struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const {
        std::size_t h = static_cast<std::size_t>(k.emissive) * 2 + static_cast<std::size_t>(k.twoSided);
        h = h * 31 + static_cast<std::size_t>(k.sizeClass) * 2 + static_cast<std::size_t>(k.wide);
        return h * 31 + static_cast<std::size_t>(k.cellX * 73856093 ^ k.cellZ * 19349663);
    }
};

struct StaticBatch {
    BatchKey key;
    std::vector<const MeshRenderer*> members;  // in the order they joined
    GpuMesh levels[kDetailLevels];  // each built when first drawn after the members changed
    bool built[kDetailLevels] = {};
    Vec3 centre{};
    float radius = 0;
    float curvedRadius = 0;  // the largest curved member's round radius, metres; 0 for none
    bool dirty = true;
};

// What the renderer last saw of one mesh renderer.
struct MeshTrack {
    ObjectRef owner;
    std::uint64_t stamp = 0;
    Color color;
    bool emissive = false;
    const GpuMesh* mesh = nullptr;
    int trianglesVersion = 0;
    int stillFrames = 0;
    std::uint64_t seenFrame = 0;
    StaticBatch* batch = nullptr;
};

}  // namespace

struct Renderer::Impl {
    Options options;
    // By the number of point lights, without fog and then with it: see meshProgramKey.
    std::array<MeshProgram, 2 * (kMaxPointLights + 1)> meshPrograms{};
    std::size_t lastMeshProgram = 0;  // the key the last frame was drawn with

    static std::size_t meshProgramKey(int pointLights, bool fog) {
        return static_cast<std::size_t>(pointLights) + (fog ? kMaxPointLights + 1 : 0);
    }

    const char* shaderHeader() const { return options.gles ? kHeaderGles : kHeaderGl; }

    MeshProgram* meshProgramFor(int n, bool fog, std::string& error) {
        MeshProgram& m = meshPrograms[meshProgramKey(n, fog)];
        if (m.program || m.failed) return m.program ? &m : nullptr;
        const std::string fs = "const int kPointLights = " + std::to_string(n) + ";\nconst bool kFog = " + (fog ? "true" : "false") +
                               ";\n" + kMeshFs;
        m.program = linkProgram(shaderHeader(), kMeshVs, fs.c_str(), error);
        if (!m.program) {
            m.failed = true;
            return nullptr;
        }
        const GLuint p = m.program;
        m.viewProj = glGetUniformLocation(p, "uViewProj");
        m.sunDir = glGetUniformLocation(p, "uSunDir");
        m.sunColor = glGetUniformLocation(p, "uSunColor");
        m.ambient = glGetUniformLocation(p, "uAmbient");
        m.eye = glGetUniformLocation(p, "uEye");
        m.pointPos = glGetUniformLocation(p, "uPointPos");
        m.pointColor = glGetUniformLocation(p, "uPointColor");
        m.fog = glGetUniformLocation(p, "uFog");
        m.fogColor = glGetUniformLocation(p, "uFogColor");
        return &m;
    }
    GLuint textProgram = 0, particleProgram = 0;
    GLint textViewProj = -1, textAtlas = -1, particleViewProj = -1;
    std::unordered_map<std::string, std::array<GpuMesh, kDetailLevels>> primitives;  // by level of detail

    struct InlineMesh {
        ObjectRef owner;
        int version = 0;
        std::size_t floats = 0;
        GpuMesh mesh;
    };
    std::unordered_map<const MeshRenderer*, InlineMesh> inlineMeshes;
    std::unordered_set<std::string> warnedMeshes;

    FontAtlas font;
    GLuint atlasTexture = 0;

    // The scene is always drawn here and copied to the window, which has no depth buffer of its
    // own: a software rasteriser then copies (and scales) with a fixed-point path of its own
    // for a BGRA texture, in half the time its general texture path takes, and the window's
    // depth buffer (3.7 MB at 1280 x 720) is not kept.
    GLuint fbo = 0, colorTex = 0, depthRb = 0;
    int fboW = 0, fboH = 0;
    GLint colorFilter = 0;  // the filter set on colorTex
    GLuint copyProgram = 0, copyVao = 0;  // the copy reads texture unit 0

    QuadStream textQuads, particleQuads;

    struct Item {
        GpuMesh* mesh;  // at the level of detail drawn
        Mat4 model;
        Vec3 centre;  // bounding sphere, world
        float radius;
        float depth;
        bool twoSided;
        Color color;
        bool emissive;
        int meshes = 1;  // a merged batch draws many
        bool batch = false;
        unsigned lamps = 0;  // bit i: point light i can reach it (any: drawn with the program that has them)
    };
    // Opaque single meshes of one shape, and alike in whether a lamp reaches them, are drawn in
    // one instanced call, where the nearest of them comes in the near-to-far order; batches and
    // see-through meshes one call each.
    struct Group {
        GpuMesh* mesh;
        bool twoSided;
        bool lamps;
        std::size_t first = 0, count = 0;
    };
    struct Draw {
        const Item* item;  // or, when null, the group
        std::size_t group;
    };
    std::vector<Group> groups;
    std::vector<Draw> drawOrder;
    std::unordered_map<const GpuMesh*, std::size_t> groupOf[2];  // without lamps, with
    std::vector<float> instanceData;
    GLuint instanceBuffer = 0;

    static void writeInstance(const Item& it, float* out) {
        std::copy(it.model.m, it.model.m + 16, out + kInstanceModel);
        normalMatrix(it.model, out + kInstanceNormal);
        out[kInstanceTint] = it.color.r;
        out[kInstanceTint + 1] = it.color.g;
        out[kInstanceTint + 2] = it.color.b;
        out[kInstanceTint + 3] = it.color.a;
        out[kInstanceFlags] = it.emissive ? 1.0f : 0.0f;
        out[kInstanceFlags + 1] = it.twoSided ? 1.0f : 0.0f;
        out[kInstanceFlags + 2] = 0;  // padding
    }
    std::unordered_map<const MeshRenderer*, MeshTrack> tracks;
    std::unordered_map<BatchKey, std::unique_ptr<StaticBatch>, BatchKeyHash> batches;
    std::unordered_map<std::string, std::array<std::optional<MeshData>, kDetailLevels>> primitiveData;  // the CPU side of `primitives`
    std::vector<float> batchVertices, batchColors;
    std::vector<std::uint32_t> batchIndices;
    std::vector<Item> opaque, transparent;
    // What is drawn, from the world's live lists in scene order.
    SceneOrdered<MeshRenderer> meshOrder;
    SceneOrdered<Light> lightOrder;
    SceneOrdered<Text3D> textOrder;
    SceneOrdered<ParticleEffect> particleOrder;
    struct PointLight {
        Vec3 pos;
        float range;
        Vec3 color;
        float distance;
    };
    std::vector<PointLight> points;
    Stats stats;
    std::uint64_t frames = 0;

    ~Impl() {
        for (auto& [name, levels] : primitives)
            for (GpuMesh& m : levels) m.release();
        for (auto& [r, m] : inlineMeshes) m.mesh.release();
        for (auto& [k, b] : batches)
            for (GpuMesh& m : b->levels) m.release();
        textQuads.release();
        particleQuads.release();
        if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
        if (atlasTexture) glDeleteTextures(1, &atlasTexture);
        releaseTarget();
        for (const MeshProgram& m : meshPrograms)
            if (m.program) glDeleteProgram(m.program);
        for (GLuint p : {textProgram, particleProgram, copyProgram})
            if (p) glDeleteProgram(p);
        if (copyVao) glDeleteVertexArrays(1, &copyVao);
    }

    void releaseTarget() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (colorTex) glDeleteTextures(1, &colorTex);
        if (depthRb) glDeleteRenderbuffers(1, &depthRb);
        fbo = colorTex = depthRb = 0;
        fboW = fboH = 0;
        colorFilter = 0;
    }

    bool ensureTarget(int w, int h) {
        if (fbo && w == fboW && h == fboH) return true;
        releaseTarget();
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &colorTex);
        glGenRenderbuffers(1, &depthRb);
        glBindTexture(GL_TEXTURE_2D, colorTex);
        // Desktop GL stores an unsized RGBA texture given BGRA bytes as BGRA; GLES has no BGRA.
        if (options.gles) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        colorFilter = 0;
        glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!ok) {
            log::error("renderer: the offscreen target of " + std::to_string(w) + " x " + std::to_string(h) + " is not complete");
            releaseTarget();
            return false;
        }
        fboW = w;
        fboH = h;
        return true;
    }

    GpuMesh* meshFor(const MeshRenderer& r) {
        if (r.triangles.empty()) {
            auto it = primitives.find(r.mesh);
            if (it != primitives.end()) return &it->second[0];
            if (warnedMeshes.insert(r.mesh).second)
                log::warn("renderer: " + r.object().path() + " names the mesh \"" + r.mesh + "\", which does not exist; it is not drawn");
            return nullptr;
        }
        InlineMesh& m = inlineMeshes[&r];
        if (!(m.owner == ObjectRef(&r.object())) || m.version != r.trianglesVersion || m.floats != r.triangles.size() || !m.mesh.vao) {
            m.owner = ObjectRef(&r.object());
            m.version = r.trianglesVersion;
            m.floats = r.triangles.size();
            m.mesh.upload(meshFromTriangles(r.triangles));
        }
        return &m.mesh;
    }

    void sweepInlineMeshes() {
        for (auto it = inlineMeshes.begin(); it != inlineMeshes.end();) {
            if (!it->second.owner.get()) {
                it->second.mesh.release();
                it = inlineMeshes.erase(it);
            } else {
                ++it;
            }
        }
    }


    std::uint64_t collectFrame = 0;

    // Notes what the renderer sees of an opaque mesh this frame. True when a batch draws it.
    bool trackStill(const MeshRenderer& r, const GpuMesh* mesh) {
        MeshTrack& t = tracks[&r];
        const GameObject& o = r.object();
        const std::uint64_t stamp = o.poseStamp();
        const bool same = t.owner == ObjectRef(&o) && t.stamp == stamp && t.color == r.color && t.emissive == r.emissive &&
                          t.mesh == mesh && t.trianglesVersion == r.trianglesVersion;
        t.seenFrame = collectFrame;
        if (!same) {
            leaveBatch(r, t);
            t.owner = ObjectRef(&o);
            t.stamp = stamp;
            t.color = r.color;
            t.emissive = r.emissive;
            t.mesh = mesh;
            t.trianglesVersion = r.trianglesVersion;
            t.stillFrames = 0;
            return false;
        }
        if (t.batch) return true;
        if (++t.stillFrames < kStillFramesToMerge) return false;
        const Mat4 model = o.localToWorld();
        BatchKey key{r.emissive, !r.triangles.empty() || r.mesh == "plane",
                     static_cast<int>(std::floor(model.m[12] / kBatchCell)), static_cast<int>(std::floor(model.m[14] / kBatchCell))};
        if (mesh->coarser) key.sizeClass = 1 + std::clamp(static_cast<int>(std::floor(std::log2(worldRoundRadius(*mesh, model) / 0.05f))), 0, 12);
        key.wide = worldRadius(*mesh, model) > kBatchCell / 2;
        std::unique_ptr<StaticBatch>& b = batches[key];
        if (!b) {
            b = std::make_unique<StaticBatch>();
            b->key = key;
        }
        b->members.push_back(&r);
        b->dirty = true;
        t.batch = b.get();
        return true;
    }

    void leaveBatch(const MeshRenderer& r, MeshTrack& t) {
        if (!t.batch) return;
        auto& m = t.batch->members;
        m.erase(std::remove(m.begin(), m.end(), &r), m.end());
        t.batch->dirty = true;
        t.batch = nullptr;
    }

    // Drops what was not seen this frame (switched off, removed) and rebuilds changed batches.
    void updateBatches() {
        for (auto it = tracks.begin(); it != tracks.end();) {
            if (it->second.seenFrame == collectFrame) {
                ++it;
                continue;
            }
            if (StaticBatch* b = it->second.batch) {
                b->members.erase(std::remove(b->members.begin(), b->members.end(), it->first), b->members.end());
                b->dirty = true;
            }
            it = tracks.erase(it);
        }
        for (auto& [key, b] : batches)
            if (b->dirty) rebuild(*b);
    }

    const MeshData* cpuMesh(const MeshRenderer& r, int level, MeshData& scratch) {
        if (!r.triangles.empty()) {
            scratch = meshFromTriangles(r.triangles);
            return &scratch;
        }
        std::optional<MeshData>& m = primitiveData[r.mesh][static_cast<std::size_t>(level)];
        if (!m) m = makePrimitive(r.mesh, level);
        return m ? &*m : nullptr;
    }

    // After the members changed: the bounds from theirs, and every level to be built again.
    void rebuild(StaticBatch& b) {
        b.dirty = false;
        std::fill(std::begin(b.built), std::end(b.built), false);
        // A sphere round the members' own: centred in the box that holds theirs, as large as
        // the farthest reaches.
        struct Sphere {
            Vec3 centre;
            float radius;
        };
        std::vector<Sphere> spheres;
        spheres.reserve(b.members.size());
        Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        b.curvedRadius = 0;
        for (const MeshRenderer* r : b.members) {
            const GpuMesh* mesh = meshFor(*r);
            if (!mesh) continue;
            const Mat4 model = r->object().localToWorld();
            const Sphere m{{model.m[12], model.m[13], model.m[14]}, worldRadius(*mesh, model)};
            spheres.push_back(m);
            lo = {std::min(lo.x, m.centre.x - m.radius), std::min(lo.y, m.centre.y - m.radius), std::min(lo.z, m.centre.z - m.radius)};
            hi = {std::max(hi.x, m.centre.x + m.radius), std::max(hi.y, m.centre.y + m.radius), std::max(hi.z, m.centre.z + m.radius)};
            if (mesh->coarser) b.curvedRadius = std::max(b.curvedRadius, worldRoundRadius(*mesh, model));
        }
        b.centre = spheres.empty() ? Vec3{} : (lo + hi) * 0.5f;
        b.radius = 0;
        for (const Sphere& m : spheres) b.radius = std::max(b.radius, distance(m.centre, b.centre) + m.radius);
    }

    // The members in world space, one buffer, at a level of detail.
    GpuMesh& build(StaticBatch& b, int level) {
        GpuMesh& out = b.levels[level];
        if (b.built[level]) return out;
        b.built[level] = true;
        batchVertices.clear();
        batchColors.clear();
        batchIndices.clear();
        MeshData scratch;
        for (const MeshRenderer* r : b.members) {
            const MeshData* m = cpuMesh(*r, level, scratch);
            if (!m) continue;
            const Mat4 model = r->object().localToWorld();
            float nm[9];
            normalMatrix(model, nm);
            const auto base = static_cast<std::uint32_t>(batchVertices.size() / 6);
            for (std::size_t v = 0; v < m->vertexCount(); ++v) {
                const float* src = &m->vertices[v * 6];
                const Vec3 p = model.transformPoint({src[0], src[1], src[2]});
                const float n[3] = {nm[0] * src[3] + nm[3] * src[4] + nm[6] * src[5], nm[1] * src[3] + nm[4] * src[4] + nm[7] * src[5],
                                    nm[2] * src[3] + nm[5] * src[4] + nm[8] * src[5]};
                batchVertices.insert(batchVertices.end(), {p.x, p.y, p.z, n[0], n[1], n[2]});
                batchColors.insert(batchColors.end(), {r->color.r, r->color.g, r->color.b});
            }
            for (std::uint32_t i : m->indices) batchIndices.push_back(base + i);
        }
        if (batchIndices.empty()) {
            out.indexCount = 0;
            return out;
        }
        MeshData merged;
        merged.vertices.swap(batchVertices);
        merged.indices.swap(batchIndices);
        out.upload(merged, &batchColors);
        batchVertices.swap(merged.vertices);
        batchIndices.swap(merged.indices);
        return out;
    }

    void collect(World& world, const View& view, const Plane planes[6]) {
        opaque.clear();
        transparent.clear();
        points.clear();
        ++collectFrame;
        for (MeshRenderer* r : meshOrder.get(world)) {
            GameObject& o = r->object();
            if (goingAway(o)) continue;
            GpuMesh* mesh = meshFor(*r);
            if (!mesh || mesh->indexCount == 0) continue;
            const bool twoSided = !r->triangles.empty() || r->mesh == "plane";
            if (r->color.a >= 0.999f && trackStill(*r, mesh)) continue;  // drawn with its batch
            Mat4 model = o.localToWorld();
            Vec3 centre{model.m[12], model.m[13], model.m[14]};
            const float radius = worldRadius(*mesh, model);
            if (!sphereVisible(planes, centre, radius)) {
                ++stats.meshesCulled;
                continue;
            }
            GpuMesh* drawn = mesh->coarser ? mesh->atDetail(detailLevelAt(view, centre, radius, worldRoundRadius(*mesh, model))) : mesh;
            Item item{drawn, model, centre, radius, dot(centre - view.eye, view.forward), twoSided, r->color, r->emissive};
            (r->color.a < 0.999f ? transparent : opaque).push_back(item);
        }
        updateBatches();
        for (auto& [key, b] : batches) {
            if (b->members.empty()) continue;
            if (!sphereVisible(planes, b->centre, b->radius)) {
                stats.meshesCulled += static_cast<int>(b->members.size());
                continue;
            }
            const int level = b->curvedRadius > 0 ? detailLevelAt(view, b->centre, b->radius, b->curvedRadius) : 0;
            GpuMesh& mesh = build(*b, level);
            if (mesh.indexCount == 0) continue;
            stats.meshesMerged += static_cast<int>(b->members.size());
            opaque.push_back({&mesh, Mat4{}, b->centre, b->radius, dot(b->centre - view.eye, view.forward), key.twoSided, Color{1, 1, 1, 1}, key.emissive,
                              static_cast<int>(b->members.size()), true});
        }
        for (Light* l : lightOrder.get(world)) {
            if (l->type != Light::kPoint || !(l->intensity > 0) || goingAway(l->object())) continue;
            Vec3 p = l->object().position();
            points.push_back({p, std::max(0.01f, l->range), Vec3{l->color.r, l->color.g, l->color.b} * l->intensity,
                              distance(p, view.eye)});
        }
        // Opaque near to far: on a software rasteriser most hidden fragments then fail the depth
        // test before they are shaded. Transparent far to near, for blending.
        std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
        std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
        std::sort(points.begin(), points.end(), [](const PointLight& a, const PointLight& b) { return a.distance < b.distance; });
    }

    void drawMeshes(World& world, const View& view, const RenderSettings& settings) {
        int np = std::min<int>(kMaxPointLights, static_cast<int>(points.size()));
        const std::size_t key = meshProgramKey(np, settings.fog), bareKey = meshProgramKey(0, settings.fog);
        if (key != lastMeshProgram) {
            // Each program kept costs about a megabyte, so as lamps come on one by one at dusk
            // only this frame's two (with its lamps and with none), the last frame's and the one
            // for no lights and no fog stay.
            for (std::size_t k = 1; k < meshPrograms.size(); ++k) {
                MeshProgram& m = meshPrograms[k];
                if (k != key && k != bareKey && k != lastMeshProgram && m.program) {
                    glDeleteProgram(m.program);
                    m = MeshProgram{};
                }
            }
            lastMeshProgram = key;
        }
        std::string error;
        const MeshProgram* program = meshProgramFor(np, settings.fog, error);
        if (!program) {
            // Not expected, as the same source linked for none; drawn without point lights or fog.
            if (!error.empty())
                log::error("renderer: the mesh shader for " + std::to_string(np) + " point lights" + (settings.fog ? " and fog" : "") +
                           ": " + error);
            np = 0;
            program = &meshPrograms[0];
        }
        // A lamp lights only what lies within its range. What no lamp reaches, and the pixels of
        // a big mesh outside every reaching lamp's image on screen, are drawn with the program
        // that has no point lights: each lamp would add exactly nothing there, so the pixels are
        // the same for much less work. The reach is widened a little for rounding.
        const MeshProgram* bare = np > 0 ? meshProgramFor(0, settings.fog, error) : program;
        if (!bare) bare = program;
        float lampReach[kMaxPointLights];
        ScreenRect lampRect[kMaxPointLights];
        for (int i = 0; i < np; ++i) {
            lampReach[i] = points[i].range * 1.001f + 0.01f;
            lampRect[i] = sphereOnScreen(view, points[i].pos, lampReach[i]);
        }
        auto reached = [&](const Item& it) {
            unsigned mask = 0;
            if (it.emissive || bare == program) return mask;
            for (int i = 0; i < np; ++i)
                if (distance(it.centre, points[i].pos) <= it.radius + lampReach[i]) mask |= 1u << i;
            return mask;
        };
        for (Item& it : opaque) it.lamps = reached(it);
        for (Item& it : transparent) it.lamps = reached(it);
        glVertexAttrib3f(2, 1, 1, 1);  // a mesh without its own colours takes its tint alone

        // The sun: the first live directional light; a soft default when the scene has none.
        Vec3 sunDir = Vec3{0.35f, -1, 0.45f}.normalized();
        Vec3 sunColor{0.6f, 0.6f, 0.58f};
        for (Light* l : lightOrder.get(world)) {
            if (l->type != Light::kDirectional || goingAway(l->object())) continue;
            sunDir = l->object().forward().normalized();
            sunColor = Vec3{l->color.r, l->color.g, l->color.b} * std::max(0.0f, l->intensity);
            break;
        }
        const float ai = std::max(0.0f, settings.ambientIntensity);
        float pos[4 * kMaxPointLights] = {}, col[3 * kMaxPointLights] = {};
        for (int i = 0; i < np; ++i) {
            pos[i * 4] = points[i].pos.x;
            pos[i * 4 + 1] = points[i].pos.y;
            pos[i * 4 + 2] = points[i].pos.z;
            pos[i * 4 + 3] = points[i].range;
            col[i * 3] = points[i].color.x;
            col[i * 3 + 1] = points[i].color.y;
            col[i * 3 + 2] = points[i].color.z;
        }
        for (const MeshProgram* mu : {bare, program}) {
            glUseProgram(mu->program);
            glUniformMatrix4fv(mu->viewProj, 1, GL_FALSE, view.viewProjection.m);
            glUniform3f(mu->eye, view.eye.x, view.eye.y, view.eye.z);
            glUniform3f(mu->sunDir, sunDir.x, sunDir.y, sunDir.z);
            glUniform3f(mu->sunColor, sunColor.x, sunColor.y, sunColor.z);
            glUniform3f(mu->ambient, settings.ambientColor.r * ai, settings.ambientColor.g * ai, settings.ambientColor.b * ai);
            if (mu == program && np > 0) {
                glUniform4fv(mu->pointPos, np, pos);
                glUniform3fv(mu->pointColor, np, col);
            }
            glUniform2f(mu->fog, settings.fogStart, settings.fogEnd);
            glUniform3f(mu->fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
            if (bare == program) break;
        }
        const MeshProgram* current = program;
        auto use = [&](bool lamps) {
            const MeshProgram* p = lamps ? program : bare;
            if (p == current) return;
            glUseProgram(p->program);
            current = p;
        };

        // Opaque singles into instance groups, each group where its nearest member is in the
        // near-to-far order, its members near to far.
        groups.clear();
        drawOrder.clear();
        for (auto& m : groupOf) m.clear();
        for (const Item& it : opaque) {
            if (it.batch) {
                drawOrder.push_back({&it, 0});
                continue;
            }
            auto [found, fresh] = groupOf[it.lamps != 0].try_emplace(it.mesh, groups.size());
            if (fresh) {
                groups.push_back({it.mesh, it.twoSided, it.lamps != 0});
                drawOrder.push_back({nullptr, found->second});
            }
            ++groups[found->second].count;
        }
        std::size_t next = 0;
        for (Group& g : groups) {
            g.first = next;
            next += g.count;
            g.count = 0;
        }
        instanceData.resize(next * kInstanceFloats);
        for (const Item& it : opaque) {
            if (it.batch) continue;
            Group& g = groups[groupOf[it.lamps != 0][it.mesh]];
            writeInstance(it, &instanceData[(g.first + g.count++) * kInstanceFloats]);
        }
        if (!instanceBuffer) glGenBuffers(1, &instanceBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), instanceData.data(), GL_STREAM_DRAW);

        int twoSided = -1;
        auto cull = [&](bool ts) {
            if (static_cast<int>(ts) == twoSided) return;
            twoSided = ts;
            if (ts) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
        };
        // The rasteriser starts on what was sent so far while the rest is being sent.
        int sinceFlush = 0;
        auto counted = [&](const GpuMesh& mesh, int meshes, int instances) {
            stats.meshesDrawn += meshes;
            stats.trianglesDrawn += instances * (mesh.indexCount / 3);
            ++stats.drawCalls;
            sinceFlush += instances * (mesh.indexCount / 3);
            if (sinceFlush >= kFlushTriangles) {
                glFlush();
                sinceFlush = 0;
            }
        };
        // One mesh with its values as constant attributes.
        auto drawOne = [&](const Item& it) {
            float v[kInstanceFloats];
            writeInstance(it, v);
            for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(kAttrModel + c, v + kInstanceModel + c * 4);
            for (GLuint c = 0; c < 3; ++c) glVertexAttrib3fv(kAttrNormal + c, v + kInstanceNormal + c * 3);
            glVertexAttrib4fv(kAttrTint, v + kInstanceTint);
            glVertexAttrib2fv(kAttrFlags, v + kInstanceFlags);
            cull(it.twoSided);
            glBindVertexArray(it.mesh->vao);
            auto draw = [&] { glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr); };
            counted(*it.mesh, it.meshes, 1);
            if (!it.lamps) {
                use(false);
                draw();
                return;
            }
            ScreenRect lit;
            for (int i = 0; i < np; ++i)
                if (it.lamps & (1u << i)) lit = unite(lit, lampRect[i]);
            const ScreenRect own = sphereOnScreen(view, it.centre, it.radius), in = intersect(own, lit);
            if (in.empty() || in == own || it.mesh->indexCount > 3 * kSplitTriangles) {
                use(!in.empty());
                draw();
                return;
            }
            // Inside the lamps' rectangle with them, and in the four bands round it without:
            // each pixel is drawn once. Each piece shades all the mesh's vertices again, so only
            // meshes of few triangles are drawn in pieces, which the wide ground and walls are.
            const int w = static_cast<int>(std::ceil(view.width)), h = static_cast<int>(std::ceil(view.height));
            const ScreenRect pieces[5] = {lit, {0, 0, w, lit.y0}, {0, lit.y1, w, h}, {0, lit.y0, lit.x0, lit.y1}, {lit.x1, lit.y0, w, lit.y1}};
            glEnable(GL_SCISSOR_TEST);
            for (int k = 0; k < 5; ++k) {
                if (intersect(pieces[k], own).empty()) continue;
                const ScreenRect& p = pieces[k];
                use(k == 0);
                glScissor(p.x0, h - p.y1, p.x1 - p.x0, p.y1 - p.y0);
                draw();
            }
            glDisable(GL_SCISSOR_TEST);
        };
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (const Draw& d : drawOrder) {
            if (d.item) {
                drawOne(*d.item);
                continue;
            }
            const Group& g = groups[d.group];
            cull(g.twoSided);
            use(g.lamps);
            g.mesh->bindInstanced(instanceBuffer, g.first);
            glDrawElementsInstanced(GL_TRIANGLES, g.mesh->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(g.count));
            counted(*g.mesh, static_cast<int>(g.count), static_cast<int>(g.count));
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Item& it : transparent) drawOne(it);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

    void buildTexts(World& world, const View& view) {
        textQuads.clear();
        if (!font.loaded()) return;
        const float lineH = font.lineHeight();
        for (Text3D* t : textOrder.get(world)) {
            GameObject& o = t->object();
            if (goingAway(o)) continue;
            {
                if (t->text.empty()) continue;
                const Vec3 origin = o.position();
                if (dot(origin - view.eye, view.forward) < view.nearClip) continue;
                Vec3 right = t->billboard ? view.right : o.right();
                Vec3 up = t->billboard ? view.up : o.up();
                // A fixed text reads the same from both faces, like a sign printed on each side.
                if (!t->billboard && dot(view.right, right) < 0) right = -right;
                const float s = std::max(0.0f, t->fontSize) / lineH;  // metres per atlas pixel
                int lines = 1;
                for (char ch : t->text) lines += ch == '\n';
                float baseline = -lineH * static_cast<float>(lines) * 0.5f + font.ascent();
                // A dark copy just behind and below keeps light text readable on light scenery.
                const Color shadow{0, 0, 0, 0.55f * t->color.a};
                const Vec3 shadowShift = (right - up) * (lineH * 0.045f * s) + view.forward * 0.002f;
                std::string_view text = t->text;
                std::size_t start = 0;
                while (start <= text.size()) {
                    std::size_t end = text.find('\n', start);
                    if (end == std::string_view::npos) end = text.size();
                    std::string_view line = text.substr(start, end - start);
                    float pen = -font.measure(line) * 0.5f;
                    for (std::size_t i = 0; i < line.size();) {
                        const char32_t cp = nextCodepoint(line, i);
                        const Glyph* g = font.glyph(cp);
                        if (!g) {
                            if (cp != U' ') ++stats.missingGlyphs;
                            g = &font.glyphOrFallback(cp);
                        }
                        if (g->x1 > g->x0) {
                            auto at = [&](float px, float py) { return origin + right * (px * s) - up * (py * s); };
                            Vec3 a = at(pen + g->x0, baseline + g->y0), b = at(pen + g->x1, baseline + g->y0);
                            Vec3 cc = at(pen + g->x1, baseline + g->y1), d = at(pen + g->x0, baseline + g->y1);
                            textQuads.quad(a + shadowShift, b + shadowShift, cc + shadowShift, d + shadowShift, g->u0, g->v0, g->u1, g->v1, shadow);
                            textQuads.quad(a, b, cc, d, g->u0, g->v0, g->u1, g->v1, t->color);
                            ++stats.glyphsDrawn;
                        }
                        pen += g->advance;
                    }
                    baseline += lineH;
                    start = end + 1;
                }
                ++stats.textsDrawn;
            }
        }
    }

    void buildParticles(World& world, const View& view, float dt) {
        particleQuads.clear();
        for (ParticleEffect* p : particleOrder.get(world)) {
            if (goingAway(p->object())) continue;
            {
                p->simulate(dt);
                const float h = std::max(0.0f, p->size) * 0.5f;
                const Vec3 r = view.right * h, u = view.up * h;
                const float streak = std::max(0.0f, p->streak);
                for (const ParticleEffect::Particle& q : p->particles()) {
                    Color col = q.color;
                    const float t = q.age / q.life;
                    if (t > 0.7f) col.a *= std::max(0.0f, (1 - t) / 0.3f);
                    if (streak > 0) {
                        // From where it was `streak` seconds ago to where it is, `size` wide
                        // across the line of sight.
                        const Vec3 tail = q.position - q.velocity * streak;
                        Vec3 across = cross(q.position - tail, q.position - view.eye);
                        const float len = across.length();
                        across = len > 1e-6f ? across * (h / len) : r;
                        particleQuads.quad(tail - across, tail + across, q.position + across, q.position - across, -1, 1, 1, -1, col);
                    } else {
                        particleQuads.quad(q.position - r + u, q.position + r + u, q.position + r - u, q.position - r - u, -1, 1, 1, -1, col);
                    }
                    ++stats.particlesDrawn;
                }
            }
        }
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

const Renderer::Stats& Renderer::stats() const { return impl_->stats; }

std::unique_ptr<Renderer> Renderer::create(const Options& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    const char* header = impl->shaderHeader();
    // The others (more lights, fog) are linked when a frame first needs one (a millisecond or
    // two): each program kept costs memory.
    if (!impl->meshProgramFor(0, false, error)) return nullptr;
    impl->textProgram = linkProgram(header, kQuadVs, kTextFs, error);
    if (impl->textProgram) impl->particleProgram = linkProgram(header, kQuadVs, kParticleFs, error);
    if (impl->particleProgram) impl->copyProgram = linkProgram(header, kCopyVs, kCopyFs, error);
    if (!impl->copyProgram) return nullptr;
    glUseProgram(impl->copyProgram);
    glUniform1i(glGetUniformLocation(impl->copyProgram, "uScene"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &impl->copyVao);
    impl->textViewProj = glGetUniformLocation(impl->textProgram, "uViewProj");
    impl->textAtlas = glGetUniformLocation(impl->textProgram, "uAtlas");
    impl->particleViewProj = glGetUniformLocation(impl->particleProgram, "uViewProj");

    for (const char* name : {"box", "cylinder", "sphere", "capsule", "plane", "cone", "wheel"}) {
        std::array<GpuMesh, kDetailLevels>& levels = impl->primitives[name];
        const int count = hasDetailLevels(name) ? kDetailLevels : 1;
        for (int level = 0; level < count; ++level) {
            levels[level].upload(*makePrimitive(name, level));
            levels[level].roundAxes = roundAxes(name);
            if (level > 0) levels[level - 1].coarser = &levels[level];
        }
    }
    impl->textQuads.init();
    impl->particleQuads.init();

    std::string fontError;
    const std::string fontPath = options.fontPath.empty() ? kDefaultFontPath : options.fontPath;
    if (impl->font.load(fontPath, options.fontPixels, fontError)) {
        glGenTextures(1, &impl->atlasTexture);
        glBindTexture(GL_TEXTURE_2D, impl->atlasTexture);
        uploadCoverageMips(impl->font.width(), impl->font.height(), impl->font.pixels());
        impl->font.releasePixels();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        log::error("renderer: " + fontError + "; 3D texts are not drawn");
    }

    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "GL error " + std::to_string(e) + " while setting up the renderer";
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::render(World& world, int width, int height, float dt) {
    Impl& d = *impl_;
    d.stats = Stats{};
    width = std::max(1, width);
    height = std::max(1, height);
    if (++d.frames % 600 == 0) d.sweepInlineMeshes();

    static const RenderSettings kDefaults;
    const RenderSettings* found = RenderSettings::find(world);
    const RenderSettings& settings = found ? *found : kDefaults;
    const float scale = std::clamp(settings.renderScale, RenderSettings::kMinRenderScale, RenderSettings::kMaxRenderScale);
    const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    d.stats.sceneWidth = sw;
    d.stats.sceneHeight = sh;

    // Into the target and then copied to the window (see Impl::fbo); straight into the window,
    // with no depth to test, only if the target cannot be made (that is logged).
    const bool offscreen = d.ensureTarget(sw, sh);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? d.fbo : 0);
    glViewport(0, 0, offscreen ? sw : width, offscreen ? sh : height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(settings.skyColor.r, settings.skyColor.g, settings.skyColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (Camera* camera = Camera::main(world)) {
        const View view = makeView(*camera, static_cast<float>(offscreen ? sw : width), static_cast<float>(offscreen ? sh : height));
        Plane planes[6];
        frustumPlanes(view.viewProjection, planes);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Faces are wound so cross(b - a, c - a) points out; in this left-handed view that is
        // clockwise on screen.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glEnable(GL_CULL_FACE);

        d.collect(world, view, planes);
        d.drawMeshes(world, view, settings);

        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        d.buildParticles(world, view, dt);
        if (d.particleQuads.quads()) {
            glUseProgram(d.particleProgram);
            glUniformMatrix4fv(d.particleViewProj, 1, GL_FALSE, view.viewProjection.m);
            d.particleQuads.draw();
        }
        d.buildTexts(world, view);
        if (d.textQuads.quads()) {
            glUseProgram(d.textProgram);
            glUniformMatrix4fv(d.textViewProj, 1, GL_FALSE, view.viewProjection.m);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, d.atlasTexture);
            glUniform1i(d.textAtlas, 0);
            d.textQuads.draw();
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(0);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (offscreen) {
        // Texel for pixel when the sizes match; bilinear when the scene is scaled up.
        const GLint filter = sw == width && sh == height ? GL_NEAREST : GL_LINEAR;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, d.colorTex);
        if (filter != d.colorFilter) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            d.colorFilter = filter;
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(d.copyProgram);
        glBindVertexArray(d.copyVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glUseProgram(0);
    }
}

bool Renderer::readPixels(int width, int height, std::vector<unsigned char>& rgba) const {
    if (width <= 0 || height <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (!impl_->options.gles) glReadBuffer(GL_BACK);
    while (glGetError() != GL_NO_ERROR) {
        // an error left by earlier drawing (the ui's backend) is not this read's
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL rows start at the bottom; images start at the top.
    std::vector<unsigned char> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* a = rgba.data() + static_cast<std::size_t>(y) * row;
        unsigned char* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    return true;
}

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba, std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no image to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace rs
