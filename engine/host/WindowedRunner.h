// Runs a GameHost in a window: opens the SDL2 window with its GL context, and each frame pumps
// SDL's events into the world's Input, runs one host frame, lays out the ui for the window's
// size, draws the scene (Renderer) and the ui (UiRenderer) and swaps. Frame times are real
// (the world caps them) unless a fixed frame time is given, as the driver uses.
//
// Lifetime: the runner borrows the host, which must outlive it. One runner per process.
// Without a display, open() fails with a clear message and the caller falls back (the app
// tells the user to run --headless).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/window/Window.h"

namespace rs {

class GameHost;
class World;
class Renderer;
class UiRenderer;
class UiSystem;
class Input;

struct WindowedRunnerOptions {
    WindowOptions window;
    float fixedFrameTime = 0;  // seconds per frame; 0 measures real frame times
    // Frames per second when the display cannot pace us (no vsync) and the game asks for no
    // rate of its own (Engine::targetFrameRate); 0 runs unpaced. Fixed frame times are unpaced.
    int defaultFrameRate = 60;
    // When the host has not started: open() loads its scene on a worker thread while it makes
    // the window, the GL context and the renderers, which touch no world, so the first frame
    // comes sooner. open() waits for the load and rethrows its SceneError. Leave it off when
    // something must happen between open() and the load (the driver's script).
    bool loadSceneWhileOpening = false;
};

class WindowedRunner {
public:
    static std::unique_ptr<WindowedRunner> open(GameHost& host, const WindowedRunnerOptions& options, std::string& error);
    ~WindowedRunner();
    WindowedRunner(const WindowedRunner&) = delete;
    WindowedRunner& operator=(const WindowedRunner&) = delete;

    // Starts the scene when the host has not, then runs frames until the window is closed,
    // the game asks to quit (Engine::quitRequested) or `keepGoing` returns false.
    void run(const std::function<bool()>& keepGoing = {});
    // One whole frame (events, host frame, present). False once the window was asked to close.
    bool frame();
    // Everything of a frame but the host frame: for code that runs host frames itself (the
    // driver) and shows each one. `dt` advances particles.
    bool present(float dt);
    // Draws the current state, reads the frame before the swap and writes it as a PNG.
    // Logs and returns false when that fails.
    bool screenshot(const std::string& path);

    bool closeRequested() const;
    float lastFrameSeconds() const { return lastDt_; }
    GameHost& host() { return host_; }
    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    // The current world's systems (added when the world lacks them).
    Input& input();
    UiSystem& ui();

private:
    WindowedRunner(GameHost& host, const WindowedRunnerOptions& options);
    bool openDevices(std::string& error);  // window, GL context, renderers
    World& world();
    void pump();
    void draw(float dt);
    void pace();

    GameHost& host_;
    WindowedRunnerOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiRenderer> uiRenderer_;
    const World* lastWorld_ = nullptr;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t frameStart_ = 0;
    float lastDt_ = 0;
};

}  // namespace rs
