// Windowed figures of the full station in a 1280 x 720 window (run under
// `xvfb-run -a -s "-screen 0 1280x720x24"`): frames per second with the whole forecourt in view,
// 28 m back from it, at a render scale, beside a bare draw of the same triangles from one static
// buffer in the same window; and the frame gap around a reload.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "bench/BenchTable.h"
#include "bench/StationBench.h"
#include "engine/host/WindowedRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace bench {

namespace {

// Two loops run for this long in a call of measureWindowFps, one for the station and one for the
// bare draw, so a call takes a little over 8 s; three runs at two render scales come to about 48
// s.
constexpr float kMeasureSeconds = 4;

// Reads a running total, so callers use the difference of two readings. The thread clock counts
// the calling thread; the process clock sums all threads, so over a stretch it can exceed the wall
// time. A reading of 2 s and 500,000,000 ns gives 2500 ms.
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
// The line of sight runs 30 m along +z while dropping 9 m, which tilts the view about 17 degrees
// down.
const rs::Vec3 kEye{0, 9, -32}, kLookAt{0, 0, -2};

// One window for the whole run (SDL and the ui backend are one per process).
struct Session {
    // Declared before the runner on purpose: the runner is opened on this station's host, and
    // members are destroyed in reverse order, so the runner goes first. Holding both by pointer
    // keeps their addresses fixed when the Session is moved.
    std::unique_ptr<FullStation> station;
    std::unique_ptr<rs::WindowedRunner> runner;
    // Filled when the window cannot be opened; `runner` is then null, which callers test before
    // using it.
    std::string error;

    // Builds the session on the first call and hands out the same one afterwards, so the game's
    // state carries on from one measurement to the next. A failed opening is kept as well and not
    // tried again.
    static Session& get() {
        static Session s = [] {
            Session x;
            x.station = std::make_unique<FullStation>(7, false);
            rs::WindowedRunnerOptions o;
            // Game time advances by 1/60 s a frame however long the frame took, so the game's
            // progress depends on the number of frames and not on the machine's speed.
            o.fixedFrameTime = kFrame;
            // With vsync on, the frame rate would be capped at the display's refresh and would no
            // longer show the cost of a frame.
            o.window.vsync = false;
            o.window.resizable = false;
            x.runner = rs::WindowedRunner::open(x.station->host, o, x.error);
            if (x.runner) x.runner->frame();
            return x;
        }();
        return s;
    }
    rs::World& world() { return station->world(); }

    // Looks the camera up afresh on each call, because a reload replaces the world and a kept
    // pointer would dangle. The far plane is raised to 200 if it was nearer and is otherwise left
    // alone.
    void standBack() {
        rs::Camera* eye = rs::Camera::main(world());
        require(eye != nullptr, "window: the player's camera is not live");
        eye->object().setPositionAndRotation(kEye, rs::Quat::lookRotation(kLookAt - kEye));
        eye->farClip = std::max(eye->farClip, 200.0f);
    }
};

const char* kBareVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() { vNormal = aNormal; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";
const char* kBareFs = R"(#version 330 core
in vec3 vNormal;
out vec4 outColor;
void main() { outColor = vec4(vec3(0.4 + 0.5 * max(dot(normalize(vNormal), vec3(0.3, 0.9, 0.3)), 0.0)), 1.0); }
)";

GLuint compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    require(ok, "bare draw: its shader does not compile");
    return s;
}

// Every triangle the station's live meshes in view draw, in world space, in one buffer.
struct BareDraw {
    // A zero `fbo` also tells frame() that the render targets have not been made yet.
    GLuint program = 0, vao = 0, vbo = 0, fbo = 0, color = 0, depth = 0;
    GLsizei vertices = 0;
    GLint viewProj = -1;

    // Copies the scene as it stands now; later movement does not reach the buffer. Needs the
    // window's GL context to be current. Meshes are left out by their depth alone, so one off to
    // the side of the view still counts.
    BareDraw(rs::World& world, const rs::View& view) {
        std::vector<float> data;
        for (rs::MeshRenderer* r : world.findAll<rs::MeshRenderer>()) {
            if (!r->isLive()) continue;
            // A renderer's own triangle list takes precedence over its primitive shape.
            auto mesh = r->triangles.empty() ? rs::makePrimitive(r->mesh) : rs::meshFromTriangles(r->triangles);
            if (!mesh) continue;
            const rs::Mat4 model = r->object().localToWorld();
            const rs::ScreenPoint centre = rs::worldToScreen(view, r->object().position());
            // The radius is that of the unscaled mesh, so the factor 4 leaves room for enlarged
            // objects that still reach into view. With a radius of 0.5, a mesh is dropped once its
            // centre is more than 2 m behind.
            if (centre.depth < -mesh->radius * 4) continue;  // well behind the camera
            // Curved shapes at the level of detail their size on screen asks for, as the game draws them.
            if (r->triangles.empty() && rs::hasDetailLevels(r->mesh)) {
                const rs::Vec3 s = r->object().lossyScale();
                // The largest axis decides, without its sign, so mirrored objects work too: radius
                // 0.5 at scale (1, 3, -2) gives 1.5.
                const float radius = mesh->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
                const float round = rs::roundRadius(rs::roundAxes(r->mesh), s);
                mesh = rs::makePrimitive(r->mesh, rs::detailLevelAt(view, r->object().position(), radius, round));
            }
            // Expands the indices into plain triangles, since frame() draws without an index
            // buffer. A vertex is six floats, position then normal, so index 5 starts at float 30.
            for (std::uint32_t i : mesh->indices) {
                const float* v = &mesh->vertices[i * 6];
                // Positions are baked into world space, which lets one draw call with a single
                // matrix cover the whole scene.
                const rs::Vec3 p = model.transformPoint({v[0], v[1], v[2]});
                const rs::Vec3 n = r->object().rotation().rotate({v[3], v[4], v[5]});
                data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
            }
        }
        vertices = static_cast<GLsizei>(data.size() / 6);
        GLuint vs = compile(GL_VERTEX_SHADER, kBareVs), fs = compile(GL_FRAGMENT_SHADER, kBareFs);
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        // The shaders are still attached, so GL just marks them here and frees them together with
        // the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        viewProj = glGetUniformLocation(program, "uViewProj");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        // The stride is 24 bytes, six 4-byte floats; the normal starts after the first three, at
        // byte 12.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(1);
        glBindVertexArray(0);
    }
    // GL ignores the name 0 in these calls, so this also works if frame() never ran and the
    // targets were not made. The context must still be current.
    ~BareDraw() {
        glDeleteProgram(program);
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }

    // Into a target of the scene's size (the window has no depth buffer) and blitted to the
    // window with the plain GL blit.
    void frame(const rs::View& view, int sw, int sh, int w, int h) {
        const bool scaled = sw != w || sh != h;
        // The targets are made on the first call, at that call's scene size, and kept. Later calls
        // must pass the same `sw` and `sh`.
        if (!fbo) {
            glGenFramebuffers(1, &fbo);
            glGenTextures(1, &color);
            glGenRenderbuffers(1, &depth);
            glBindTexture(GL_TEXTURE_2D, color);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, sw, sh);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, sw, sh);
        glClearColor(0.5f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glUseProgram(program);
        glUniformMatrix4fv(viewProj, 1, GL_FALSE, view.viewProjection.m);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        glBindVertexArray(0);
        glDisable(GL_DEPTH_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // At render scale 0.66 a scene about 845 pixels wide is stretched to 1280 and needs
        // filtering; at equal sizes the pixels are copied one to one.
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

}  // namespace

// Runs the station first, then the bare draw built from the world it left behind, with the same
// camera, scene size and window. A missing window is reported through `available` and `why`, while
// other failed checks stop the whole run. The render scale stays set on the world afterwards.
WindowFigures measureWindowFps(float renderScale) {
    WindowFigures f;
    Session& s = Session::get();
    if (!s.runner) {
        f.why = "no GL window: " + s.error;
        return f;
    }
    f.available = true;
    s.station->requireInWorld("window");
    auto* look = rs::RenderSettings::find(s.world());
    require(look != nullptr, "window: the station has no render settings");
    look->renderScale = renderScale;
    s.standBack();
    // Half a second of game time at the new scale passes before the clock starts, so one-off costs
    // of the change stay out of the figure.
    for (int i = 0; i < 30; ++i) s.runner->frame();

    int frames = 0;
    auto t0 = Clock::now();
    const double main0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), process0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    while (msSince(t0) < kMeasureSeconds * 1000) {
        // The camera is put back before each frame, so whatever moved it during the last one
        // cannot change the measured view.
        s.standBack();
        s.runner->frame();
        ++frames;
    }
    // Divides by the time really elapsed, as the last frame overruns the limit: 600 frames in
    // 4.005 s are 149.8 fps, not 150.
    f.fps = frames / (msSince(t0) / 1000);
    f.mainCpuMs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - main0) / frames;
    f.processCpuMs = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0) / frames;
    // These counts describe a single frame, the last one measured, and are not averages.
    const rs::Renderer::Stats& stats = s.runner->renderer().stats();
    f.meshesDrawn = stats.meshesDrawn;
    f.drawCalls = stats.drawCalls;
    f.trianglesDrawn = stats.trianglesDrawn;
    f.sceneWidth = stats.sceneWidth;
    require(f.meshesDrawn > 0, "window: the renderer drew no mesh");

    int w = 0, h = 0;
    s.runner->window().drawableSize(w, h);
    const int sw = stats.sceneWidth, sh = stats.sceneHeight;
    const rs::View view = rs::makeView(*rs::Camera::main(s.world()), static_cast<float>(sw), static_cast<float>(sh));
    BareDraw bare(s.world(), view);
    f.bareTriangles = bare.vertices / 3;
    require(f.bareTriangles > 0, "bare draw: no triangle to draw");
    // The first of these frames also creates the render targets, which keeps that cost out of the
    // timed loop.
    for (int i = 0; i < 30; ++i) {
        bare.frame(view, sw, sh, w, h);
        s.runner->window().swap();
    }
    frames = 0;
    t0 = Clock::now();
    const double bareProcess0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    while (msSince(t0) < kMeasureSeconds * 1000) {
        bare.frame(view, sw, sh, w, h);
        s.runner->window().swap();
        ++frames;
    }
    f.bareFps = frames / (msSince(t0) / 1000);
    f.bareProcessCpuMs = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - bareProcess0) / frames;
    return f;
}

bool takeShots(const std::string& prefix) {
    Session& s = Session::get();
    if (!s.runner) return false;
    // The same instant of the same seeded game each time: 60 s of play after the wake-up.
    while (s.station->engine.time.time < 60) s.runner->frame();
    // The result is kept instead of returned, so that the second picture is written even when the
    // first fails.
    bool ok = s.runner->screenshot(prefix + "-player.png");
    s.standBack();
    s.runner->frame();
    s.standBack();
    return s.runner->screenshot(prefix + "-forecourt.png") && ok;
}

// Returns the worst gap of the last three of four reloads, or -1 without a window. The first round
// is a warm-up: gaps of 140, 60, 72 and 65 ms give 72.
double measureWindowedReloadMs() {
    Session& s = Session::get();
    if (!s.runner) return -1;
    double worst = 0;
    for (int round = 0; round < 4; ++round) {
        // Compared after the two timed frames: the count must have risen by exactly one, or the
        // gap did not contain a reload.
        const int reloads = s.station->host.reloadCount();
        s.station->requestResumingReload();
        const auto t0 = Clock::now();
        s.runner->frame();  // the frame that reloads
        s.runner->frame();  // the new world's first frame on screen
        const double gap = msSince(t0);
        require(s.station->host.reloadCount() == reloads + 1, "windowed reload: the scene did not reload");
        // Lets the new world run for half a second of game time before checking that the player is
        // back in it, and before the next round.
        for (int i = 0; i < 30; ++i) s.runner->frame();
        s.station->requireInWorld("windowed reload");
        if (round > 0) worst = std::max(worst, gap);
    }
    return worst;
}

}  // namespace bench
