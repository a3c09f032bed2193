// Benchmarks of the audio module: synthesising the whole clip library (paid once at start-up;
// it should stay well under 50 ms), and one frame's mirroring of 64 playing sources to a device
// (the per-frame cost of sound).
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_SynthesiseClipLibrary(benchmark::State& state) {
    for (auto _ : state) {
        rs::ClipLibrary library = rs::ClipLibrary::synthesise();
        benchmark::DoNotOptimize(library.clips().data());
    }
}
BENCHMARK(BM_SynthesiseClipLibrary)->Unit(benchmark::kMillisecond);

// Takes every call and plays nothing, so only the module's own work is measured.
class NullDevice final : public rs::AudioDevice {
public:
    bool isOpen() const override { return true; }
    std::string name() const override { return "bench"; }
    Voice start(int, const rs::VoiceParams&, float) override { return ++last_; }
    void update(Voice, const rs::VoiceParams& p) override { benchmark::DoNotOptimize(p.gain); }
    bool finished(Voice) const override { return false; }
    void stop(Voice) override {}
    int activeVoices() const override { return 0; }
    void setListener(rs::Vec3, rs::Quat, float) override {}

private:
    Voice last_ = 0;
};

void BM_MirrorSixtyFourPlayingSources(benchmark::State& state) {
    NullDevice device;
    rs::Engine engine;
    rs::World world(engine);
    world.addSystem(std::make_unique<rs::AudioSystem>(world, device));
    for (int i = 0; i < 64; ++i) {
        auto& s = world.create("car").add<rs::AudioSource>();
        s.clip = i % 2 ? "engine" : "fuel_flow";
        s.loop = true;
        s.object().setPosition({static_cast<float>(i), 0, 0});
        s.play();
    }
    auto* audio = world.system<rs::AudioSystem>();
    for (auto _ : state) audio->lateFrame();
}
BENCHMARK(BM_MirrorSixtyFourPlayingSources)->Unit(benchmark::kMicrosecond);

}  // namespace
