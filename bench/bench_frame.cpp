// Benchmarks of one World::frame: with 1,000 behaviours whose per-frame step is a trivial
// increment (the cost of the step lists and dispatch), and with 1,000 objects and no
// behaviours (the fixed cost of a frame over a scene of plain objects).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Counter : public rs::Behaviour {
    RS_COMPONENT(Counter)
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

void BM_FrameWith1000Behaviours(benchmark::State& state) {
    rs::Engine engine;
    rs::World world(engine);
    std::vector<Counter*> counters;
    for (int i = 0; i < kCount; ++i) counters.push_back(&world.create("c" + std::to_string(i)).add<Counter>());
    world.frame(kFrame);  // first-frame steps out of the way
    for (auto _ : state) world.frame(kFrame);
    long total = 0;
    for (Counter* c : counters) total += c->frames;
    if (total != static_cast<long>(kCount) * (static_cast<long>(state.iterations()) + 1))
        state.SkipWithError("a behaviour missed a frame");
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000PlainObjects(benchmark::State& state) {
    rs::Engine engine;
    rs::World world(engine);
    for (int i = 0; i < kCount; ++i) world.create("o" + std::to_string(i));
    world.frame(kFrame);
    for (auto _ : state) world.frame(kFrame);
    if (world.objectCount() != static_cast<std::size_t>(kCount)) state.SkipWithError("objects went missing");
}
BENCHMARK(BM_FrameWith1000PlainObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
