// Driver scripts against the real station: every line passes or fails with a message, nothing
// crashes. Scripts asking for more than a few seconds of game time are skipped: they only make
// the run slow, and the time a script asks for is checked by the driver's own tests.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kMostSeconds = 3;  // of game time per script, all lines together
constexpr int kMostLongLines = 3;   // walks, looks and reloads, which run frames of their own

// True when the script stays within the time budget above.
bool shortEnough(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    double seconds = 0;
    int longLines = 0;
    rs::Driver::Args args;
    while (std::getline(lines, line)) {
        if (!rs::Driver::tokenize(line, args) || args.empty()) continue;
        const std::string& c = args[0];
        std::size_t at = 0;
        if (c == "wait" || c == "wait-until") at = 1;
        if (c == "drag") at = 3;
        if (at && args.size() > at) {
            const double s = std::strtod(args[at].c_str(), nullptr);
            if (!(std::fabs(s) <= kMostSeconds)) return false;
            seconds += std::fabs(s);
        }
        if (c == "walk" || c == "look" || c == "reload") ++longLines;
    }
    return seconds <= kMostSeconds && longLines <= kMostLongLines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (game::registerGameTypes(), true);
    (void)ready;
    const std::string script(rs::fuzz::asText(data, size));
    if (!shortEnough(script)) return -1;  // not added to the corpus
    rs::fuzz::quietLog();
    rs::Engine engine;
    engine.headless = true;
    engine.random.reseed(7);
    engine.store = rs::KeyStore::inMemory();
    rs::GameHost host(engine, rs::fuzz::assetsDir().string(), "scenes/station.json");
    std::ostringstream out;
    rs::Driver driver(host, kFrame, out);
    int failed = 0;
    try {
        failed = driver.run(script);
    } catch (const rs::SceneError& e) {
        // The station is ours, not the script's: a build whose assets it cannot load is broken.
        std::fprintf(stderr, "the station does not load: %s\n", e.what());
        std::abort();
    }
    FUZZ_CHECK(failed == driver.failed());
    FUZZ_CHECK(out.str().find(std::to_string(driver.passed()) + " passed, " + std::to_string(failed) + " failed") !=
               std::string::npos);
    return 0;
}
