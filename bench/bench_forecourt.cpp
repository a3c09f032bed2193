// Benchmark of one physics step (World::frame of 0.02 s) on the real station scene, busy: 30
// copies of the fuel car template driving (navigation, front trigger zones, wheel spin, their
// own nozzle prompts) and 30 look-at prompts within reach of the player's camera, each casting
// its ray every frame. The scene's own spawners are held back so the load stays as set up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/GameHost.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/GameTypes.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/BenzinSpawner.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "game/forecourt/PompayaBak.h"

namespace {

constexpr int kCars = 30;
constexpr int kPrompts = 30;
constexpr float kStep = 0.02f;

// Drives its car along a straight lane, start to end, then puts it back at the start: the cars
// keep driving side by side in step, so no front trigger ever halts one. Follows the lane with
// the game's own waypoint and wheel helpers.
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
            agent->warp(start);
            agent->setDestination(end);
            ++laps;
        }
        if (agent->velocity().length() > 0.1f) game::spinWheels(wheels, *agent, 2);
    }
};

struct BusyStation {
    rs::Engine engine;
    rs::GameHost host{engine, ROADSIDE_SOURCE_DIR "/assets/", "scenes/station.json"};
    std::vector<LaneDriver*> drivers;
    std::vector<game::PompayaBak*> prompts;

    BusyStation() {
        rs::log::setConsoleEnabled(false);
        game::registerGameTypes();
        engine.random.reseed(7);
        host.start();
        rs::World& world = host.world();
        for (game::BenzinSpawner* s : world.findAll<game::BenzinSpawner>()) s->SetSpawnActive(false);

        // Lanes along +x over the open ground west of the canopy, 1.95 m apart.
        const rs::GameObject* templ = world.findById("pump1/carA");
        for (int i = 0; templ && i < kCars; ++i) {
            const float z = -33.0f + 1.95f * static_cast<float>(i);
            rs::GameObject& car = world.copy(*templ, {-66, 0, z}, rs::Quat::angleAxis(90, {0, 1, 0}));
            car.get<game::BenzinligeGelenAraba>()->setEnabled(false);
            LaneDriver& d = car.add<LaneDriver>();
            d.start = {-66, 0, z};
            d.end = {-24, 0, z};
            for (const char* w : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
                if (rs::GameObject* wheel = car.findChild(w)) d.wheels.emplace_back(wheel);
            car.setActive(true);
            drivers.push_back(&d);
        }

        // A ring of small targets 2 m around the camera, each with its own switched-on prompt.
        rs::Camera* camera = rs::Camera::main(world);
        const rs::Vec3 eye = camera ? camera->object().position() : rs::Vec3{};
        for (int i = 0; camera && i < kPrompts; ++i) {
            const float a = 2 * rs::kPi * static_cast<float>(i) / kPrompts;
            rs::GameObject& target = world.create("PromptTarget" + std::to_string(i));
            target.setPosition(eye + rs::Vec3{2 * std::sin(a), 0, 2 * std::cos(a)});
            target.add<rs::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
            rs::GameObject& canvas = world.create("PromptCanvas", &target);
            auto& prompt = target.add<game::PompayaBak>();
            prompt.obje = &target;
            prompt.uiCanvas = &canvas;
            prompt.PompayiAlUI = &canvas;
            prompts.push_back(&prompt);
        }
        for (int i = 0; i < 50; ++i) world.frame(kStep);  // first-frame steps, paths planned
    }
};

void BM_StationPhysicsStepWith30CarsAnd30Prompts(benchmark::State& state) {
    BusyStation station;
    if (station.drivers.size() != kCars || station.prompts.size() != kPrompts) {
        state.SkipWithError("the station has no car template or no main camera");
        return;
    }
    rs::World& world = station.host.world();
    for (auto _ : state) world.frame(kStep);

    int moving = 0, stopped = 0;
    for (LaneDriver* d : station.drivers) {
        moving += d->agent && d->agent->velocity().length() > 0.1f;
        stopped += d->agent && d->agent->isStopped();
    }
    int shown = 0;
    for (game::PompayaBak* p : station.prompts) shown += p->uiCanvas.get()->activeSelf();
    state.counters["cars_moving"] = moving;
    state.counters["prompts_shown"] = shown;
    if (stopped > 0) state.SkipWithError("a car was held up; the load was not what it should be");
}
BENCHMARK(BM_StationPhysicsStepWith30CarsAnd30Prompts)->Unit(benchmark::kMicrosecond);

}  // namespace
