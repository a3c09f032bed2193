// The game executable: `roadside` plays the station; `roadside --headless` runs the same scene
// without window or sound at a fixed frame time, optionally driven by a script.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/driver/Driver.h"
#include "engine/host/GameHost.h"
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Roadside: run a roadside fuel station"};
    bool headless = false;
    double seconds = -1;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string saveDir, driveFile, assets = defaultAssets(), scene = "scenes/station.json";
    bool freshSave = false;
    cli.add_flag("--headless", headless, "run without window or sound at a fixed 1/60 s frame time");
    cli.add_option("--seconds", seconds, "stop after this much game time (headless)");
    cli.add_option("--seed", seed, "seed of the random generator")->each([&](const std::string&) { seedGiven = true; });
    cli.add_option("--save-dir", saveDir, "directory of the saved game (default: the user's data directory)");
    cli.add_flag("--fresh-save", freshSave, "start from an empty saved game in --save-dir");
    cli.add_option("--drive", driveFile, "run a driver script and exit with its result");
    cli.add_option("--assets", assets, "assets directory");
    cli.add_option("--scene", scene, "scene file inside the assets directory");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    if (!headless) {
        std::cerr << "roadside: the window is not available in this build yet; running headless.\n"
                     "          Run `roadside --headless --seconds N` for a timed run.\n";
        headless = true;
    }

    game::registerGameTypes();

    rs::Engine engine;
    engine.headless = headless;
    engine.random.reseed(seedGiven ? seed : static_cast<std::uint64_t>(std::random_device{}()));
    std::filesystem::path dir = saveDir.empty() ? rs::defaultSaveDirectory() : std::filesystem::path(saveDir);
    if (freshSave && !saveDir.empty()) {
        std::error_code ec;
        for (const char* f : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove(dir / f, ec);
    }
    engine.store = rs::KeyStore::open(dir);

    rs::GameHost host(engine, assets, scene);
    constexpr float kFrame = 1.0f / 60.0f;
    try {
        if (!driveFile.empty()) {
            std::ifstream in(driveFile);
            if (!in) {
                std::cerr << "roadside: cannot read the script " << driveFile << "\n";
                return 2;
            }
            std::stringstream ss;
            ss << in.rdbuf();
            rs::log::setConsoleLevel(rs::LogLevel::Warn);
            rs::Driver driver(host, kFrame, std::cout);
            int failed = driver.run(ss.str());
            return failed == 0 ? 0 : 1;
        }
        host.start();
        while (!quitRequested && (seconds < 0 || engine.time.time < seconds)) host.frame(kFrame);
    } catch (const rs::SceneError& e) {
        std::cerr << "roadside: bad scene data: " << e.what() << "\n";
        return 3;
    }
    return 0;
}
