// SDL2 window, GL context and event translation.
#include "engine/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace rs {

namespace {

// A variable that is set but empty counts as unset. Checking here lets open() fail with a clear
// message before it touches SDL.
bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the user chose a driver (offscreen, wayland, ...)
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

// Leaves `out` unwritten when it returns false, so callers must test the result before reading the
// key.
bool toKey(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_w: out = Key::W; return true;
        case SDLK_a: out = Key::A; return true;
        case SDLK_s: out = Key::S; return true;
        case SDLK_d: out = Key::D; return true;
        case SDLK_UP: out = Key::Up; return true;
        case SDLK_DOWN: out = Key::Down; return true;
        case SDLK_LEFT: out = Key::Left; return true;
        case SDLK_RIGHT: out = Key::Right; return true;
        case SDLK_SPACE: out = Key::Space; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out = Key::Enter; return true;
        case SDLK_BACKSPACE: out = Key::Backspace; return true;
        case SDLK_ESCAPE: out = Key::Escape; return true;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: out = Key::Shift; return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (!hasDisplay()) {
        error = "no display (DISPLAY is not set)";
        return nullptr;
    }
    // We turn the mouse into finger 0 ourselves; SDL must not add its own copies.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Paired with SDL_QuitSubSystem in the destructor. No Window exists yet on this failure path,
    // so a failed start is not followed by a quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on, every early return destroys this object, which closes whatever was opened and
    // quits the video subsystem.
    auto w = std::unique_ptr<Window>(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    auto attempt = [&](bool gles) {
        // SDL reads these attributes when the window and context are created, so they must all be
        // set before SDL_CreateWindow. The reset clears what a failed first attempt left behind.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // No depth buffer: the scene is drawn into a target of its own with one (see Renderer),
        // and on a software rasteriser a window without one takes the fast copy path.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                      options.height, flags);
        if (!w->window_) return false;
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (!w->context_) {
            // The window was created for this attempt's attributes, so the other profile needs a
            // new one. Clearing the pointer keeps the destructor from destroying it twice.
            SDL_DestroyWindow(w->window_);
            w->window_ = nullptr;
            return false;
        }
        w->gles_ = gles;
        return true;
    };
    const bool first = options.preferGles;
    // The second profile is tried only if the first fails: with preferGles set, ES 3.0 and then
    // 3.3 core, otherwise the reverse.
    if (!attempt(first) && !attempt(!first)) {
        // The SDL error is copied before w.reset(), because the teardown makes further SDL calls
        // that could replace it.
        error = std::string("cannot open a window with OpenGL 3.3 or OpenGL ES 3.0: ") + SDL_GetError();
        w.reset();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // vsync_ records what was obtained, not what was asked for: it stays false if the driver
    // refuses the swap interval.
    w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    // SDL can start with text input already active; it is stopped here so that pumpEvents()
    // decides when typing is delivered.
    SDL_StopTextInput();
    log::info(std::string("window: ") + (w->gles_ ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + (w->vsync_ ? ", vsync" : ", no vsync"));
    return w;
}

// Releases in reverse order of creation: context, window, then subsystem. The null checks cover an
// open() that failed in both attempts.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

// With high DPI allowed, this can be larger than size(). GL viewports need this one, while mouse
// positions and the finger scaling in handle() use size().
void Window::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

// Maps SDL's 64-bit finger identifiers to small ints that stay the same while the finger is down.
// Only a finger-down event passes `create`; a move or release of an unknown finger gets -1 and is
// dropped by handle().
int Window::fingerId(std::int64_t touchId, std::int64_t finger, bool create) {
    // Device 2, finger 5 gives 2 * 1000003 + 5 = 2000011. The finger-up branch of handle() repeats
    // this formula to erase the entry, so both must change together.
    const std::int64_t key = touchId * 1000003 + finger;
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    const int id = nextFinger_++;
    // Wraps to 1, not 0, because 0 is the mouse's finger.
    if (nextFinger_ > 1000000) nextFinger_ = 1;
    fingers_[key] = id;
    return id;
}

// Text input is switched only when the wish changes, and before polling, so this call's events
// already follow the new mode. Returns false once closing was requested.
bool Window::pumpEvents(Input* input, bool wantText) {
    if (wantText != textInput_) {
        textInput_ = wantText;
        if (wantText) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, input);
    return !closeRequested_;
}

void Window::handle(const SDL_Event& e, Input* input) {
    int w = 1, h = 1;
    size(w, h);
    switch (e.type) {
        case SDL_QUIT: closeRequested_ = true; return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            // Releases that happen while another window has the focus may never arrive here, so
            // held input is cancelled now instead of staying down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input) input->cancelAll();
            return;
        default: break;
    }
    // Tested after the window events, so closing works even when there is no Input to feed.
    if (!input) return;
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            const int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, down);
            if (id < 0) return;
            // SDL reports finger positions as fractions of the window: 0.25 across a 1280-wide
            // window becomes 320, the same units as the mouse.
            const float x = e.tfinger.x * static_cast<float>(w), y = e.tfinger.y * static_cast<float>(h);
            const TouchPhase phase = down ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            input->injectTouch(id, phase, x, y);
            // Erased after the lookup above has used it; the next finger-down gets a fresh id even
            // if SDL reuses its identifier.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.touchId * 1000003 + e.tfinger.fingerId);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            // The first argument is true for the left button and false for the right; other
            // buttons are ignored.
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
                input->injectMouseButton(e.button.button == SDL_BUTTON_LEFT, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                                         static_cast<float>(e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            input->injectMouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            if (!toKey(e.key.keysym.sym, k)) return;
            const bool down = e.type == SDL_KEYDOWN;
            // Sits before the repeat check so that holding backspace keeps deleting, while
            // injectKey() sees one press. It is needed because SDL sends no text event for
            // backspace.
            if (k == Key::Backspace && down && textInput_) input->injectBackspace();  // repeats too
            if (e.key.repeat) return;
            input->injectKey(k, down);
            return;
        }
        case SDL_TEXTINPUT:
            if (textInput_) input->injectText(e.text.text);
            return;
        default: return;
    }
}

}  // namespace rs
