// Headless figures of the full station: per-frame CPU, game speed, the reload gap and the
// cost of extra cars.
#include <cmath>

#include "bench/BenchTable.h"
#include "bench/StationBench.h"

namespace bench {

namespace {

// Lets the station fill up: customer cars at the pumps and bays, pedestrians and market
// customers walking.
constexpr int kWarmUpFrames = 60 * 90;

}  // namespace

SimulationFigures measureSimulation() {
    FullStation station(3);
    station.frames(kWarmUpFrames);
    station.requireInWorld("simulation");
    require(movingAgents(station.world()) > 0, "simulation: no agent is moving after the warm-up");

    constexpr int kFrames = 60 * 60;
    std::vector<double> ms;
    ms.reserve(kFrames);
    const float gameStart = station.engine.time.time;
    const auto started = Clock::now();
    int moving = 0;
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = Clock::now();
        station.host.frame(kFrame);
        ms.push_back(msSince(t0));
        if (i % 600 == 0) moving += movingAgents(station.world());
    }
    const double wall = msSince(started) / 1000;
    require(moving > 0, "simulation: nothing moved during the measured minute");
    require(station.host.reloadCount() == 0, "simulation: the scene reloaded during the measured minute");
    SimulationFigures f;
    f.meanMs = mean(ms);
    f.p99Ms = quantile(ms, 0.99);
    f.gameSecondsPerWallSecond = (station.engine.time.time - gameStart) / wall;
    return f;
}

double measureHeadlessReloadMs() {
    FullStation station(5);
    station.frames(60 * 5);
    double worst = 0;
    for (int round = 0; round < 5; ++round) {
        const int reloads = station.host.reloadCount();
        station.requestResumingReload();
        // The gap a player waits: the frame that reloads and the new world's first frame.
        const auto t0 = Clock::now();
        station.host.frame(kFrame);
        station.host.frame(kFrame);
        const double gap = msSince(t0);
        require(station.host.reloadCount() == reloads + 1, "reload: the scene did not reload");
        station.frames(3);
        station.requireInWorld("reload");
        if (round > 0) worst = std::max(worst, gap);  // the first pays for one-time caches
        station.frames(60);
    }
    return worst;
}

ScalingFigures measureScaling() {
    // Each count gets its own station from the same seed, measured over the same stretch of
    // game time. The station's own work grows as its day goes on (with no car added, four
    // stretches one after the other cost 63, 68, 75 and 81 us a frame), so one station
    // measured count after count would charge that growth to the cars.
    ScalingFigures f;
    int laps = 0;
    for (int cars : {0, 10, 20, 30}) {
        FullStation station(11);
        station.frames(60 * 30);
        station.requireInWorld("cost per car");
        Lanes lanes;
        lanes.add(station.world(), cars);
        station.frames(120);  // first-frame steps, paths planned
        require(cars == 0 || movingAgents(station.world()) >= cars, "cost per car: the lane cars are not moving");
        constexpr int kFrames = 1200;
        const auto t0 = Clock::now();
        station.frames(kFrames);
        f.points.emplace_back(cars, msSince(t0) * 1000 / kFrames);
        laps += lanes.laps();
    }
    require(laps > 0, "cost per car: no lane car finished a lap");
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(f.points.size());
    for (auto [x, y] : f.points) {
        sx += x, sy += y, sxx += double(x) * x, sxy += x * y;
    }
    f.usPerCar = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - f.usPerCar * sx) / n;
    for (auto [x, y] : f.points) f.worstOffLineUs = std::max(f.worstOffLineUs, std::fabs(y - (intercept + f.usPerCar * x)));
    return f;
}

}  // namespace bench
