/*
 * Sets up what the measurements share: a seeded station with everything bought, extra cars driving
 * lanes through it, temporary saved games for child processes, and the averages. A FullStation has
 * loaded its scene and run two frames by the time its constructor returns. Lanes then copies cars
 * into that world, and each copy drives itself through a LaneDriver whose laps prove that it
 * really moved. Failures end in fail, which stops the whole benchmark, so no figure is printed
 * from a run that went wrong.
 */
#include "bench/StationBench.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <numeric>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "tests/support/FullStation.h"

namespace bench {

void fail(const std::string& what) {
    // Figures already printed go out before the error, so the two streams appear in order.
    std::cout << std::flush;
    std::cerr << "\nroadside_bench: FAILED: " << what << "\n";
    std::exit(1);
}

double median(std::vector<double> v) { return quantile(std::move(v), 0.5); }

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// Sorts its own copy and interpolates between the two nearest values. For 10, 20, 30, 40 and q =
// 0.5 the position is 1.5, halfway between 20 and 30, which gives 25. An empty list gives 0, and q
// must lie between 0 and 1.
double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(at);
    // For q = 1 the position is the last element, and the clamp keeps the upper neighbour inside
    // the list.
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// ---- the full station ----------------------------------------------------------------------

FullStation::FullStation(std::uint64_t seed, bool headless)
    : host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json") {
    rs::log::setConsoleEnabled(false);
    game::registerGameTypes();
    engine.headless = headless;
    // Seeding and buying come before the start, so the scene loads with the chosen seed and the
    // full station already in place.
    engine.random.reseed(seed);
    support::buyEverything(*engine.store);
    try {
        host.start();
    } catch (const std::exception& e) {
        fail(std::string("the station does not load: ") + e.what());
    }
    frames(2);  // the wake-up switches the world on in the first frame's late step
}

void FullStation::requestResumingReload() {
    // The store has to say "resume in the world" before the reload reads it. The reload itself
    // happens in a later frame, so callers must run frames afterwards.
    support::resumeInWorld(*engine.store);
    world().requestReload();
}

void FullStation::requireInWorld(const std::string& who) {
    rs::GameObject* worldRoot = world().findById("world");
    require(worldRoot && worldRoot->activeInHierarchy(), who + ": the game world is not shown (the start menu hides it)");
    require(rs::Camera::main(world()) != nullptr, who + ": the player's camera is not live");
}

int movingAgents(rs::World& world) {
    int n = 0;
    // Adds one for each live agent faster than 0.1, so agents that are waiting or barely creeping
    // do not count.
    for (rs::NavAgent* a : world.findAll<rs::NavAgent>()) n += a->isLive() && a->currentSpeed() > 0.1f;
    return n;
}

int liveMeshes(rs::World& world) {
    int n = 0;
    for (rs::MeshRenderer* m : world.findAll<rs::MeshRenderer>()) n += m->isLive();
    return n;
}

// ---- lanes of extra cars -------------------------------------------------------------------

namespace {

// Drives its car from the lane's start to its end, then puts it back at the start, with the
// game's own waypoint and wheel helpers. The cars keep in step side by side, so no front zone
// ever halts one.
class LaneDriver : public rs::Behaviour {
    RS_COMPONENT(LaneDriver)
public:
    rs::Vec3 start, end;
    std::vector<rs::ObjectRef> wheels;
    rs::NavAgent* agent = nullptr;
    int laps = 0;

    void onFirstFrame() override {
        agent = object().get<rs::NavAgent>();
        if (agent) agent->setDestination(end);
    }
    void onPhysicsStep() override {
        if (!agent) return;
        if (game::WaypointFollower::reachedCurrent(*agent)) {
            // The warp comes before the new destination, so the path is planned from the lane's
            // start and not from its end.
            agent->warp(start);
            agent->setDestination(end);
            ++laps;
        }
        if (agent->currentSpeed() > 0.1f) game::spinWheels(wheels, *agent, 2);
    }
};

}  // namespace

void Lanes::add(rs::World& world, int count) {
    const rs::GameObject* templ = world.findById("pump1/carA");
    require(templ != nullptr, "the station has no car template (pump1/carA)");
    for (int k = 0; k < count; ++k) {
        // Numbering goes on from the cars already added: after add(10), a call of add(5) fills
        // lanes 10 to 14.
        const int lane = static_cast<int>(agents_.size());
        const float z = laneZ(lane);
        rs::GameObject& car = world.copy(*templ, {kStartX, 0, z}, rs::Quat::angleAxis(90, {0, 1, 0}));
        // Switches off the car's own behaviour, which would otherwise compete with LaneDriver for
        // the agent.
        if (auto* own = car.get<game::BenzinligeGelenAraba>()) own->setEnabled(false);
        LaneDriver& d = car.add<LaneDriver>();
        d.start = {kStartX, 0, z};
        d.end = {kEndX, 0, z};
        for (const char* w : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
            if (rs::GameObject* wheel = car.findChild(w)) d.wheels.emplace_back(wheel);
        // Activated last, because the driver's first frame already reads the end point set above.
        car.setActive(true);
        rs::NavAgent* agent = car.get<rs::NavAgent>();
        require(agent != nullptr, "the car template has no navigation agent");
        agents_.push_back(agent);
    }
}

int Lanes::laps() const {
    int n = 0;
    for (rs::NavAgent* a : agents_)
        if (auto* d = a->object().get<LaneDriver>()) n += d->laps;
    return n;
}

// ---- the game executable and a saved game on disk ------------------------------------------

std::string gameBinary() { return ROADSIDE_GAME_BINARY; }

SaveDir::SaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roadside-bench-save-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real directory name afterwards.
    require(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary save directory");
    path = pattern;
    rewrite();
}

SaveDir::~SaveDir() {
    // With an error code remove_all reports a failed removal there instead of throwing, which a
    // destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void SaveDir::rewrite() const {
    auto store = rs::KeyStore::open(path);
    support::buyEverything(*store);
    // Flushed explicitly because another process, the game, reads this directory next.
    require(store->flush(), "cannot write the saved game in " + path.string());
}

}  // namespace bench
