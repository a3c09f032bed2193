// Shared pieces of the station benchmarks: the full station (everything bought, resumed in the
// world, seeded) run headless, the checks that make a benchmark fail loudly when it measured
// nothing, lanes of extra cars, and small statistics.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/host/GameHost.h"
#include "engine/nav/NavAgent.h"

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Stops the whole run with a message: a figure that measured nothing must not be printed.
[[noreturn]] void fail(const std::string& what);
inline void require(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

double median(std::vector<double> v);
double mean(const std::vector<double>& v);
// The value below which `q` (0..1) of the samples lie.
double quantile(std::vector<double> v, double q);

inline constexpr float kFrame = 1.0f / 60.0f;

// The real station as a player finds it after a night's sleep with everything bought, in a
// World with every engine module. The store is in memory (a reload keeps it, as on disk).
struct FullStation {
    rs::Engine engine;
    rs::GameHost host;

    explicit FullStation(std::uint64_t seed, bool headless = true);
    rs::World& world() { return host.world(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host.frame(kFrame);
    }
    // Asks for a reload that resumes in the world, as the end of a sleep does.
    void requestResumingReload();
    // Fails the run unless the player is in the world with its camera live.
    void requireInWorld(const std::string& who);
};

// Live navigation agents that are moving now.
int movingAgents(rs::World& world);
// Live mesh renderers in the world.
int liveMeshes(rs::World& world);

// Extra customer cars (copies of the scene's own car template) driving along straight lanes
// over the open ground west of the canopy, 1.95 m apart, start to end and back to the start:
// their navigation, front zones, wheel spin and prompts all run as in play. `add` makes them.
class Lanes {
public:
    static constexpr float kStartX = -66, kEndX = -24;
    // Adds `count` cars (lanes continue from the ones made before). Fails the run without a
    // car template in the scene.
    void add(rs::World& world, int count);
    int count() const { return static_cast<int>(agents_.size()); }
    const std::vector<rs::NavAgent*>& agents() const { return agents_; }
    int laps() const;
    static float laneZ(int i) { return -33.0f + 1.95f * static_cast<float>(i); }

private:
    std::vector<rs::NavAgent*> agents_;
};

// The game executable next to this benchmark, and a saved game of the full station on disk.
std::string gameBinary();
struct SaveDir {
    std::filesystem::path path;
    SaveDir();  // a fresh temporary directory holding the bought station
    ~SaveDir();
    void rewrite() const;  // writes the bought station again (a run consumes the wake-up flag)
};

}  // namespace bench
