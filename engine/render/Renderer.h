// The renderer: draws a world's main camera view with OpenGL 3.3 core (or OpenGL ES 3.0; the
// shaders are written for both). Every live MeshRenderer at its object's world matrix, lit by
// the first directional Light, ambient light and up to kMaxPointLights point lights, under the
// RenderSettings' sky colour and fog; Text3D as text quads from the DejaVu Sans atlas; and
// ParticleEffects as camera-facing dots. The scene is drawn into an offscreen target of
// renderScale x the window size and stretched to the window.
//
// A Renderer needs a current GL context for its whole life (create, render, destroy); it owns
// every GL object it makes. Without a camera it clears to the sky colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rs {

class World;

class Renderer {
public:
    static constexpr int kMaxPointLights = 8;

    struct Options {
        bool gles = false;        // the context is OpenGL ES 3.0
        std::string fontPath;     // empty: kDefaultFontPath
        float fontPixels = 48;    // size the 3D-text atlas is baked at
    };
    struct Stats {
        int sceneWidth = 0, sceneHeight = 0;  // the offscreen target, pixels
        int meshesDrawn = 0, meshesCulled = 0;
        int meshesMerged = 0;  // of meshesDrawn: meshes drawn as part of a merged batch (one draw each batch)
        int drawCalls = 0;     // mesh draws: one per unmerged mesh, one per merged batch
        int trianglesDrawn = 0;
        int textsDrawn = 0, glyphsDrawn = 0;
        int missingGlyphs = 0;  // characters drawn as '?' because the font lacks them
        int particlesDrawn = 0;
    };

    // Compiles the shaders and builds the meshes and the font atlas in the current context.
    // Returns nullptr and says why in `error` when GL fails; a missing font only logs (texts
    // are then not drawn).
    static std::unique_ptr<Renderer> create(const Options& options, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `world` into the default framebuffer of `width` x `height` pixels, advancing
    // particles by `dt` seconds (0 redraws the same instant). Leaves the default framebuffer
    // bound with its full viewport, ready for the ui on top.
    void render(World& world, int width, int height, float dt);

    const Stats& stats() const;

    // Reads the default framebuffer's back buffer (call after drawing, before the swap) as
    // RGBA rows from the top. Returns false on a GL error.
    bool readPixels(int width, int height, std::vector<unsigned char>& rgba) const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Writes RGBA rows (from the top) as a PNG file. Returns false and says why in `error`.
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba, std::string& error);

}  // namespace rs
