// The windowed frame loop.
#include "engine/host/WindowedRunner.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <thread>

#include "engine/core/Log.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace rs {

WindowedRunner::WindowedRunner(GameHost& host, const WindowedRunnerOptions& options) : host_(host), options_(options) {}

// Each reset does nothing on an empty pointer, so this also cleans up a runner whose devices were
// only partly opened.
WindowedRunner::~WindowedRunner() {
    // GL objects go while their context still exists.
    uiRenderer_.reset();
    renderer_.reset();
    window_.reset();
}

std::unique_ptr<WindowedRunner> WindowedRunner::open(GameHost& host, const WindowedRunnerOptions& options, std::string& error) {
    std::exception_ptr loadFailure;
    // Declared after loadFailure so that it is destroyed, and thereby joined, first; the thread
    // writes to loadFailure by reference.
    std::jthread loader;  // joined however open() ends
    if (options.loadSceneWhileOpening && !host.started()) {
        // Set before the thread starts, because host.start() reads the flag when it opens the
        // audio device.
        host.engine().headless = false;  // the world is made for a window
        loader = std::jthread([&] {
            try {
                host.start();
            } catch (...) {
                // An exception leaving a thread function would end the process, so it is carried
                // over and thrown again on the calling thread.
                loadFailure = std::current_exception();
            }
        });
    }
    auto r = std::unique_ptr<WindowedRunner>(new WindowedRunner(host, options));
    const bool opened = r->openDevices(error);
    // Both loadFailure and the host belong to the loader until this join. A failed load is then
    // reported by exception even when the window failed too; a window failure alone returns
    // nullptr with error set.
    if (loader.joinable()) loader.join();
    if (loadFailure) std::rethrow_exception(loadFailure);
    if (!opened) return nullptr;
    host.engine().headless = false;
    return r;
}

// The window comes first because it brings the GL context, and its gles() decides which flavour
// both renderers are made for.
bool WindowedRunner::openDevices(std::string& error) {
    window_ = Window::open(options_.window, error);
    if (!window_) return false;
    Renderer::Options ro;
    ro.gles = window_->gles();
    renderer_ = Renderer::create(ro, error);
    if (!renderer_) return false;
    UiRenderer::Options uo;
    uo.gles = window_->gles();
    uiRenderer_ = UiRenderer::create(uo, error);
    return uiRenderer_ != nullptr;
}

World& WindowedRunner::world() {
    if (!host_.started()) host_.start();
    World& w = host_.world();
    addUiSystems(w);
    if (&w != lastWorld_) {
        // A fresh world (the first, or after a reload): keys still held carry over.
        lastWorld_ = &w;
        // A new world's Input has not seen the key presses that came before it, so a player
        // holding W through a reload would stop walking without this. Only the movement keys
        // listed here are carried over.
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        Input& in = *w.system<Input>();
        const std::pair<SDL_Scancode, Key> held[] = {
            {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_D, Key::D},
            {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}};
        for (auto [sc, k] : held)
            if (keys && keys[sc]) in.injectKey(k, true);
    }
    return w;
}

Input& WindowedRunner::input() { return *world().system<Input>(); }
UiSystem& WindowedRunner::ui() { return *world().system<UiSystem>(); }

bool WindowedRunner::closeRequested() const { return window_->closeRequested(); }

// Runs before the host's frame, so the world steps with this frame's input and window size.
void WindowedRunner::pump() {
    World& w = world();
    UiSystem& ui = *w.system<UiSystem>();
    window_->pumpEvents(w.system<Input>(), ui.focusedField() != nullptr);
    int ww = 0, wh = 0;
    window_->size(ww, wh);
    ui.setViewport(static_cast<float>(ww), static_cast<float>(wh));
}

// The ui is laid out in window units while both renderers get the drawable size in pixels; on a
// high-density display an 800 x 600 window may have a 1600 x 1200 drawable.
void WindowedRunner::draw(float dt) {
    World& w = world();
    UiSystem& ui = *w.system<UiSystem>();
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_->size(ww, wh);
    window_->drawableSize(dw, dh);
    ui.setViewport(static_cast<float>(ww), static_cast<float>(wh));
    // Lay out again after the frame: what is drawn is what the next taps hit.
    ui.layout();
    renderer_->render(w, dw, dh, dt);
    uiRenderer_->draw(ui, dw, dh, dt);
}

// Handles events and redraws without calling the host's frame, so the world is not stepped.
bool WindowedRunner::present(float dt) {
    pump();
    draw(dt);
    window_->swap();
    return !window_->closeRequested();
}

bool WindowedRunner::frame() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    frameStart_ = now;
    float dt = options_.fixedFrameTime;
    if (dt <= 0) {
        // The first frame has no earlier counter to measure from and takes a sixtieth of a second.
        dt = lastCounter_ ? static_cast<float>(static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency()))
                          : 1.0f / 60.0f;
    }
    lastCounter_ = now;
    lastDt_ = dt;
    pump();
    host_.frame(dt);
    // draw() asks for the world anew, which matters because the host's frame may have replaced it
    // by a reload. It gets the engine's deltaTime, not the measured dt.
    draw(host_.engine().time.deltaTime);
    window_->swap();
    pace();
    return !window_->closeRequested();
}

void WindowedRunner::pace() {
    if (options_.fixedFrameTime > 0 || window_->vsync()) return;
    const int target = host_.engine().targetFrameRate > 0 ? host_.engine().targetFrameRate : options_.defaultFrameRate;
    if (target <= 0) return;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
    // At a target of 60 with 5 ms spent, about 11.67 ms remain and the cast cuts the delay to 11
    // ms. Waits of a millisecond or less are skipped.
    const double wait = 1.0 / target - spent;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void WindowedRunner::run(const std::function<bool()>& keepGoing) {
    world();
    while (!window_->closeRequested() && !host_.engine().quitRequested && (!keepGoing || keepGoing())) frame();
}

bool WindowedRunner::screenshot(const std::string& path) {
    int dw = 0, dh = 0;
    window_->drawableSize(dw, dh);
    // Drawn afresh with no time passing and read before the swap, since the back buffer's content
    // is undefined afterwards.
    draw(0);
    std::vector<unsigned char> pixels;
    std::string error;
    bool ok = renderer_->readPixels(dw, dh, pixels);
    if (!ok) error = "cannot read the frame's pixels";
    else ok = writePng(path, dw, dh, pixels, error);
    window_->swap();
    if (!ok) {
        log::error("screenshot: " + error);
        return false;
    }
    log::info("screenshot: wrote " + path + " (" + std::to_string(dw) + " x " + std::to_string(dh) + ")");
    return true;
}

}  // namespace rs
