// The figures of the station table that roadside_bench prints, one function per measurement.
// Each fails the whole run (bench::fail) when it measured nothing.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Headless frames of the full station at 1/60 s: per-frame CPU and game speed.
struct SimulationFigures {
    double meanMs = 0, p99Ms = 0;
    double gameSecondsPerWallSecond = 0;
};
SimulationFigures measureSimulation();

struct PhysicsNavFigures {
    double oursUs = 0, bareUs = 0;  // per 0.02 s step
    int agents = 0;
    double raysPerStep = 0;
};
PhysicsNavFigures measurePhysicsNav();

// The longest frame-to-frame gap around a scene reload that resumes in the world, headless.
double measureHeadlessReloadMs();

// Added frame cost of extra driving cars: the slope of a least-squares line through the mean
// frame time at several car counts, and how far the worst point lies off it.
struct ScalingFigures {
    double usPerCar = 0;
    double worstOffLineUs = 0;
    std::vector<std::pair<int, double>> points;  // cars, mean frame µs
};
ScalingFigures measureScaling();

// In a 1280 x 720 window (needs a display).
struct WindowFigures {
    bool available = false;
    std::string why;            // when not available
    double fps = 0, bareFps = 0;
    int meshesDrawn = 0, drawCalls = 0, trianglesDrawn = 0, bareTriangles = 0, sceneWidth = 0;
    // CPU a frame while measuring: the game's main thread, and the whole process (with the
    // software rasteriser's threads), milliseconds.
    double mainCpuMs = 0, processCpuMs = 0, bareProcessCpuMs = 0;
};
WindowFigures measureWindowFps(float renderScale);
double measureWindowedReloadMs();
// Writes PREFIX-player.png (the player's own view) and PREFIX-forecourt.png (the fps view) of
// the same seeded instant of play. False without a window.
bool takeShots(const std::string& prefix);

// Child processes of the game executable.
double measurePeakMemoryMb(bool windowed);
// A new game process to its first frame on screen: the very first start with a fresh saved
// game, and the next start of the same game (what it keeps beside the save is there then).
struct ColdStart {
    double firstEverSeconds = 0, returningSeconds = 0;
};
ColdStart measureColdStart();

}  // namespace bench
