// roadside_bench: prints the station's performance table, each figure the median of several
// runs, beside the bare-library baseline of the same work measured in the same run. Run it
// under `xvfb-run -a -s "-screen 0 1280x720x24"` for the window figures. Flags:
//   --runs N     runs per figure (default 3)
//   --headless   leave out the window figures
//   --fps-only   only the window's frames per second
//   --memory-only  only the peak memory figures
//   --shot PREFIX  only write screenshots of the measured view (PREFIX-player.png, PREFIX-forecourt.png)
//   --micro ...  instead, the small benchmarks of single modules (Google Benchmark flags follow)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "bench/StationBench.h"

namespace {

using bench::median;

// Formats for the table: fixed(0.657, 2) gives "0.66". Text beyond 63 characters would be cut off
// by snprintf, not written past the buffer.
std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The median of `runs` calls of `measure`.
double medianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> v;
    // Runs one after another, so the measurements do not compete with each other for the
    // processor.
    for (int i = 0; i < runs; ++i) v.push_back(measure());
    return median(v);
}

// Prints one table row in Markdown form. std::endl flushes it, so finished figures are already
// visible while the next, possibly slow, measurement runs or if it stops the program.
void row(const std::string& figure, const std::string& measured, const std::string& bare, const std::string& goal) {
    std::cout << "| " << figure << " | " << measured << " | " << bare << " | " << goal << " |" << std::endl;
}

// The first value from getloadavg is the one-minute average. A failed call gives -1, which the
// table's header and footer then print as it is.
double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

}  // namespace

// Measures and prints figure by figure, so a narrowing flag simply returns once its section is
// done. Exit codes are 0 for success, 1 when a screenshot failed and 2 for a bad command line.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--micro") == 0) {
        // Google Benchmark expects the program name first, so it is moved over the "--micro" slot
        // and the array is passed from there. With `roadside_bench --micro --benchmark_filter=X`,
        // the library sees two arguments: the name and the filter.
        argv[1] = argv[0];
        int n = argc - 1;
        benchmark::Initialize(&n, argv + 1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    int runs = 3;
    bool window = true, fpsOnly = false, memoryOnly = false;
    for (int i = 1; i < argc; ++i) {
        // At least one run is made: atoi turns text that is no number into 0, which is raised to
        // 1, so the medians have a sample. A "--runs" without a value falls through to the usage
        // message.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--headless") == 0) window = false;
        else if (std::strcmp(argv[i], "--fps-only") == 0) fpsOnly = true;
        else if (std::strcmp(argv[i], "--memory-only") == 0) memoryOnly = true;
        else if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) return bench::takeShots(argv[++i]) ? 0 : 1;
        else {
            std::cerr << "usage: roadside_bench [--runs N] [--headless] [--fps-only | --memory-only] | --shot PREFIX | --micro [benchmark flags]\n";
            return 2;
        }
    }

    std::cout << "Full station, everything bought, resumed in the world; median of " << runs
              << " runs; load average " << fixed(loadAverage(), 1) << " at the start\n\n";
    row("figure", "measured", "bare baseline (same run)", "goal");
    row("---", "---", "---", "---");

    if (window && !memoryOnly) {
        for (float scale : {0.66f, 1.0f}) {
            std::vector<double> fps, bare;
            // Keeps the last run's figures. The mesh, draw, triangle and CPU numbers in the row
            // come from that run, while both frame rates are medians over all runs.
            bench::WindowFigures last;
            for (int i = 0; i < runs; ++i) {
                last = bench::measureWindowFps(scale);
                // Stops with advice when there is no window, so a row of zeros is not printed.
                bench::require(last.available, "window: " + last.why + " (run under xvfb-run, or pass --headless)");
                fps.push_back(last.fps);
                bare.push_back(last.bareFps);
            }
            const double f = median(fps), b = median(bare);
            // Frame rates are better when higher, so the ratio is bare over ours: 180 bare against
            // 150 measured prints "1.20x ours". The scale picks the goal, the first text for 0.66
            // and the second for 1.0.
            row("windowed fps, 1280x720, render scale " + fixed(scale, 2),
                fixed(f, 1) + " (" + std::to_string(last.meshesDrawn) + " meshes in " + std::to_string(last.drawCalls) + " draws, " +
                    std::to_string(last.trianglesDrawn) + " triangles, scene " + std::to_string(last.sceneWidth) +
                    " px wide; CPU a frame " + fixed(last.mainCpuMs, 2) + " ms main thread, " + fixed(last.processCpuMs, 1) + " ms all threads)",
                fixed(b, 1) + " (" + std::to_string(last.bareTriangles) + " triangles, one buffer; CPU a frame " +
                    fixed(last.bareProcessCpuMs, 1) + " ms all threads; " + fixed(b / f, 2) + "x ours)",
                scale < 1 ? ">= 144 quiet, >= 60 loaded, within 1.3x of bare" : ">= 100 quiet");
        }
    }
    if (fpsOnly) return 0;
    // The -1 is a placeholder that is not printed; the row shows "-" when the window figures are
    // left out.
    const double memWindow = window ? medianOf(runs, [] { return bench::measurePeakMemoryMb(true); }) : -1;
    const double memHeadless = medianOf(runs, [] { return bench::measurePeakMemoryMb(false); });
    row("peak memory windowed / headless", (window ? fixed(memWindow, 0) : std::string("-")) + " MB / " + fixed(memHeadless, 0) + " MB",
        "", "<= 150 MB / <= 40 MB");
    if (memoryOnly) return 0;

    // The mean, the p99 and the speed get separate medians, so the values shown may come from
    // different runs.
    std::vector<double> meanMs, p99Ms, speed;
    for (int i = 0; i < runs; ++i) {
        const bench::SimulationFigures s = bench::measureSimulation();
        meanMs.push_back(s.meanMs);
        p99Ms.push_back(s.p99Ms);
        speed.push_back(s.gameSecondsPerWallSecond);
    }
    row("simulation CPU per frame, headless (mean / p99)", fixed(median(meanMs), 3) + " ms / " + fixed(median(p99Ms), 3) + " ms",
        "", "<= 0.15 ms / <= 0.4 ms");
    row("headless game seconds per wall second", fixed(median(speed), 0) + "x", "", ">= 150x");

    std::vector<double> ours, bare;
    // Outlives the loop for the ray and agent counts in the row, which are those of the last run.
    bench::PhysicsNavFigures pn;
    for (int i = 0; i < runs; ++i) {
        pn = bench::measurePhysicsNav();
        ours.push_back(pn.oursUs);
        bare.push_back(pn.bareUs);
    }
    const double o = median(ours), b = median(bare);
    // Times are better when lower, so here the ratio is ours over bare: 120 us against 100 us
    // prints "1.20x bare". In this row as in the frame rate rows, above 1 means the station is the
    // slower one.
    row("physics + navigation step (30 lane cars, " + fixed(pn.raysPerStep, 0) + " prompt rays a step)",
        fixed(o, 0) + " us a step (" + fixed(o / b, 2) + "x bare)",
        fixed(b, 0) + " us (Detour crowd of " + std::to_string(pn.agents) + " agents + Bullet)", "<= 1.5x");

    // A windowed sample is already the worst of several reloads, so this is a median of worst
    // gaps.
    const double reloadWindow = window ? medianOf(runs, [] { return bench::measureWindowedReloadMs(); }) : -1;
    const double reloadHeadless = medianOf(runs, [] { return bench::measureHeadlessReloadMs(); });
    row("scene reload, gap between frames, windowed / headless",
        (window ? fixed(reloadWindow, 0) : std::string("-")) + " ms / " + fixed(reloadHeadless, 0) + " ms", "",
        "<= 100 ms / <= 40 ms");

    if (window) {
        std::vector<double> first, again;
        for (int i = 0; i < runs; ++i) {
            const bench::ColdStart c = bench::measureColdStart();
            first.push_back(c.firstEverSeconds);
            again.push_back(c.returningSeconds);
        }
        // The returning start is printed first, the reverse of the order in which the two are
        // collected above.
        row("cold start to first frame, windowed (next start / first ever)",
            fixed(median(again), 2) + " s / " + fixed(median(first), 2) + " s", "", "<= 0.35 s");
    }

    std::vector<double> slope, off;
    bench::ScalingFigures sc;
    for (int i = 0; i < runs; ++i) {
        sc = bench::measureScaling();
        slope.push_back(sc.usPerCar);
        off.push_back(sc.worstOffLineUs);
    }
    std::string points;
    // Joins the last run's points as "cars: microseconds" pairs. The separator is left out while
    // the string is empty, so points of 310 us at 10 cars and 325 us at 20 read "10: 310, 20:
    // 325".
    for (auto [cars, us] : sc.points) points += (points.empty() ? "" : ", ") + std::to_string(cars) + ": " + fixed(us, 0);
    row("cost per added car", fixed(median(slope), 2) + " us a frame (worst point " + fixed(median(off), 0) +
                                  " us off the line; cars: us a frame " + points + ")",
        "", "<= 2 us, linear");
    std::cout << "\nload average " << fixed(loadAverage(), 1) << " at the end" << std::endl;
    return 0;
}
