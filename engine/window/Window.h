// The game's window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 when the
// driver offers no core context), and the translation of SDL's events into the engine's
// Input: fingers (SDL ids mapped to 1, 2, ...), the mouse as finger 0 and the right button
// for looking, the movement keys, typed text and backspace.
//
// One Window per process; it owns SDL's video subsystem while it lives. Without a display it
// does not open and says so.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
union SDL_Event;

namespace rs {

class Input;

struct WindowOptions {
    int width = 1280, height = 720;  // window size in screen coordinates
    std::string title = "Roadside";
    bool resizable = true;
    bool vsync = true;   // asks for it; some servers (Xvfb) cannot, which is harmless
    bool hidden = false;  // benchmarks and tests draw without showing the window
    bool preferGles = false;  // try OpenGL ES 3.0 before OpenGL 3.3 core
};

class Window {
public:
    // Opens the window and makes its GL context current. Returns nullptr and says why in
    // `error` (no display, no GL 3.3 core / ES 3.0 context, ...).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    bool gles() const { return gles_; }
    bool vsync() const { return vsync_; }
    // Size in window coordinates (touch and ui pixels) and in framebuffer pixels.
    void size(int& width, int& height) const;
    void drawableSize(int& width, int& height) const;

    // Handles every waiting event: input events go to `input` (may be null), text input
    // follows `wantText`. Returns false once the window was asked to close.
    bool pumpEvents(Input* input, bool wantText);
    bool closeRequested() const { return closeRequested_; }

    void swap();

private:
    Window() = default;
    void handle(const SDL_Event& e, Input* input);
    int fingerId(std::int64_t touchId, std::int64_t fingerId, bool create);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool vsync_ = false;
    bool closeRequested_ = false;
    bool textInput_ = false;
    std::unordered_map<std::int64_t, int> fingers_;  // SDL finger -> our touch id
    int nextFinger_ = 1;
};

}  // namespace rs
