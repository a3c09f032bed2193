// The game executable: `roadside` plays the station; `roadside --headless` runs the same scene
// without window or sound at a fixed frame time, optionally driven by a script.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/KillPoint.h"
#include "engine/core/Log.h"
#include "engine/driver/Driver.h"
#include "engine/host/GameHost.h"
#include "engine/host/WindowedRunner.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace {

std::atomic<bool> quitRequested{false};

void onSignal(int) { quitRequested = true; }

std::string defaultAssets() {
    // Next to the executable's source tree when run from a build; else ./assets.
    std::filesystem::path fromSource = std::filesystem::path(ROADSIDE_SOURCE_DIR) / "assets";
    if (std::filesystem::exists(fromSource / "scenes")) return fromSource.string();
    return "assets";
}

// The peak resident memory of this process image in kB (0 where the system does not say).
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// After a --frames run: whether the player ended up in the game world or at the start menu,
// and the memory it took.
void reportFrames(rs::GameHost& host, long frames) {
    const rs::GameObject* world = host.started() ? host.world().findById("world") : nullptr;
    std::cout << "ran " << frames << " frames " << (world && world->activeInHierarchy() ? "in the world" : "at the start menu")
              << "; peak resident memory " << peakResidentKb() << " kB" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One heap for every thread. The scene loader, the audio mixer and the software GL's own
    // threads would otherwise each keep an arena of their own: about 10 MB that no frame needs.
    mallopt(M_ARENA_MAX, 1);
#endif
    CLI::App cli{"Roadside: run a roadside fuel station"};
    bool headless = false;
    double seconds = -1;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string saveDir, driveFile, assets = defaultAssets(), scene = "scenes/station.json";
    bool freshSave = false;
    std::string screenshotFile;
    double screenshotAt = 3;
    long frameLimit = -1;
    int windowWidth = 1280, windowHeight = 720;
    cli.add_option("--window-width", windowWidth, "width of the game window in pixels (default 1280)")->check(CLI::Range(320, 8192));
    cli.add_option("--window-height", windowHeight, "height of the game window in pixels (default 720)")->check(CLI::Range(240, 8192));
    cli.add_flag("--headless", headless, "run without window or sound at a fixed 1/60 s frame time");
    cli.add_option("--seconds", seconds, "stop after this much game time (headless)");
    cli.add_option("--seed", seed, "seed of the random generator")->each([&](const std::string&) { seedGiven = true; });
    cli.add_option("--save-dir", saveDir, "directory of the saved game (default: the user's data directory)");
    cli.add_flag("--fresh-save", freshSave, "start from an empty saved game in --save-dir");
    cli.add_option("--drive", driveFile, "run a driver script and exit with its result");
    cli.add_option("--assets", assets, "assets directory");
    cli.add_option("--scene", scene, "scene file inside the assets directory");
    cli.add_option("--screenshot", screenshotFile, "write a PNG of the frame at --at seconds of game time and exit");
    cli.add_option("--at", screenshotAt, "game time of the --screenshot frame (default 3)");
    std::string killAt;
    cli.add_option("--kill-at", killAt, "kill tests (headless): SIGKILL the game the Nth time it passes kill point NAME")
        ->type_name("NAME:N");
    cli.add_option("--frames", frameLimit, "stop after this many frames and say whether the world was shown (benchmarks)");
    CLI11_PARSE(cli, argc, argv);

    if (!killAt.empty() && (!headless || !rs::armKillPoint(killAt))) {
        std::cerr << "roadside: --kill-at takes NAME:N with N >= 1, in a --headless run\n";
        return 2;
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    game::registerGameTypes();

    rs::Engine engine;
    engine.headless = headless;
    engine.random.reseed(seedGiven ? seed : static_cast<std::uint64_t>(std::random_device{}()));
    std::filesystem::path dir = saveDir.empty() ? rs::defaultSaveDirectory() : std::filesystem::path(saveDir);
    if (freshSave && !saveDir.empty()) {
        std::error_code ec;
        for (const char* f : {"save.db", "save.db-wal", "save.db-shm", "purchases.db", "purchases.db-wal", "purchases.db-shm"})
            std::filesystem::remove(dir / f, ec);
    }
    engine.store = rs::KeyStore::open(dir);
    engine.cacheDir = dir.string();

    rs::GameHost host(engine, assets, scene);
    constexpr float kFrame = 1.0f / 60.0f;
    try {
        std::string script;
        if (!driveFile.empty()) {
            std::ifstream in(driveFile);
            if (!in) {
                std::cerr << "roadside: cannot read the script " << driveFile << "\n";
                return 2;
            }
            std::stringstream ss;
            ss << in.rdbuf();
            script = ss.str();
            rs::log::setConsoleLevel(rs::LogLevel::Warn);
        }
        if (headless) {
            if (!driveFile.empty()) {
                rs::Driver driver(host, kFrame, std::cout);
                return driver.run(script) == 0 ? 0 : 1;
            }
            host.start();
            for (long n = 0; !quitRequested && !engine.quitRequested && (seconds < 0 || engine.time.time < seconds) &&
                             (frameLimit < 0 || n < frameLimit);
                 ++n)
                host.frame(kFrame);
            if (frameLimit >= 0) reportFrames(host, frameLimit);
            return 0;
        }

        rs::WindowedRunnerOptions options;
        options.window.width = windowWidth;
        options.window.height = windowHeight;
        // Scripts and screenshots step the game at the fixed frame time, as headless runs do.
        if (!driveFile.empty() || !screenshotFile.empty()) options.fixedFrameTime = kFrame;
        // A script may set things up before the scene loads; every other run loads it while
        // the window opens.
        options.loadSceneWhileOpening = driveFile.empty();
        std::string error;
        auto runner = rs::WindowedRunner::open(host, options, error);
        if (!runner) {
            std::cerr << "roadside: cannot open the game window: " << error << "\n"
                      << "          Without a display, run `roadside --headless` (add --seconds N or --drive FILE).\n";
            return 4;
        }
        if (!driveFile.empty()) {
            rs::Driver driver(host, kFrame, std::cout);
            driver.setPresenter([&](float dt) { runner->present(dt); });
            driver.addCommand("screenshot", [&](const rs::Driver::Args& a) -> rs::Driver::Result {
                if (a.size() != 2) return {false, "usage: screenshot FILE"};
                return runner->screenshot(a[1]) ? rs::Driver::Result{true, ""} : rs::Driver::Result{false, "could not write " + a[1]};
            });
            return driver.run(script) == 0 ? 0 : 1;
        }
        if (!screenshotFile.empty()) {
            if (!host.started()) host.start();
            while (engine.time.time < screenshotAt && !runner->closeRequested()) runner->frame();
            return runner->screenshot(screenshotFile) ? 0 : 5;
        }
        if (frameLimit >= 0) {
            for (long n = 0; n < frameLimit && !quitRequested && runner->frame(); ++n)
                if (n == 0) std::cout << "first frame shown" << std::endl;
            reportFrames(host, frameLimit);
            return 0;
        }
        runner->run([&] { return !quitRequested; });
    } catch (const rs::SceneError& e) {
        std::cerr << "roadside: bad scene data: " << e.what() << "\n";
        return 3;
    }
    return 0;
}
