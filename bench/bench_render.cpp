// Frames per second of the whole station in a 1280 x 720 window at render scale 0.66 and 1.0:
// a game frame, the scene and the ui drawn, finished and swapped. Needs a display (run under
// `xvfb-run -s "-screen 0 1280x720x24"`); without one the benchmarks skip.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One window and its renderers for the whole run (SDL and ImGui are one per process).
struct Display {
    std::unique_ptr<rs::Window> window;
    std::unique_ptr<rs::Renderer> renderer;
    std::unique_ptr<rs::UiRenderer> ui;
    std::string error;

    static Display& get() {
        static Display d = [] {
            Display x;
            rs::WindowOptions o;
            o.vsync = false;
            o.resizable = false;
            x.window = rs::Window::open(o, x.error);
            if (!x.window) return x;
            rs::Renderer::Options ro;
            ro.gles = x.window->gles();
            x.renderer = rs::Renderer::create(ro, x.error);
            rs::UiRenderer::Options uo;
            uo.gles = x.window->gles();
            if (x.renderer) x.ui = rs::UiRenderer::create(uo, x.error);
            return x;
        }();
        return d;
    }
};

void BM_StationFrame(benchmark::State& state) {
    Display& d = Display::get();
    if (!d.ui) {
        state.SkipWithError(("no GL window: " + d.error).c_str());
        return;
    }
    rs::log::setConsoleLevel(rs::LogLevel::Error);
    game::registerGameTypes();
    rs::Engine engine;
    engine.store = rs::KeyStore::inMemory();
    engine.random.reseed(7);
    rs::GameHost host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json");
    try {
        host.start();
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("the station does not load: ") + e.what()).c_str());
        return;
    }
    rs::addUiSystems(host.world());
    // Let the first car drive in so the forecourt is busy.
    for (int i = 0; i < 60 * 20; ++i) host.frame(kFrame);
    if (auto* look = rs::RenderSettings::find(host.world())) look->renderScale = static_cast<float>(state.range(0)) / 100.0f;
    // Stand back so the whole forecourt, the road and the market are in view.
    if (rs::Camera* eye = rs::Camera::main(host.world())) {
        const rs::Vec3 from{0, 7, -26}, to{0, 0, 4};
        eye->object().setPositionAndRotation(from, rs::Quat::lookRotation(to - from));
        eye->farClip = std::max(eye->farClip, 200.0f);
    }

    int w = 0, h = 0, ww = 0, wh = 0;
    d.window->drawableSize(w, h);
    d.window->size(ww, wh);
    rs::UiSystem& ui = *host.world().system<rs::UiSystem>();
    ui.setViewport(static_cast<float>(ww), static_cast<float>(wh));
    for (auto _ : state) {
        host.frame(kFrame);
        d.window->pumpEvents(nullptr, false);
        d.renderer->render(host.world(), w, h, kFrame);
        d.ui->draw(ui, w, h, kFrame);
        glFinish();
        d.window->swap();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshes"] = d.renderer->stats().meshesDrawn;
    state.counters["sceneWidth"] = d.renderer->stats().sceneWidth;
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " at render scale " + std::to_string(state.range(0)) + "%");
}
BENCHMARK(BM_StationFrame)->Arg(66)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
