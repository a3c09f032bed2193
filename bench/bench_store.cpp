// Benchmarks of the save-key store: one read from a store of ~200 keys (the per-frame cost of
// a behaviour reading its saved state) and one flush of 10 pending writes to the SQLite file
// (the cost of an autosave).
#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;

// A fresh temporary directory, removed with its contents.
struct BenchDir {
    fs::path path;
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "roadside-bench-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A store on disk holding kKeys entries of mixed types, all committed.
std::unique_ptr<rs::KeyStore> filledStore(const fs::path& dir) {
    auto store = rs::KeyStore::open(dir);
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "station.pump" + std::to_string(i) + ".level";
        if (i % 3 == 0) store->setInt(key, i);
        if (i % 3 == 1) store->setFloat(key, static_cast<float>(i) * 0.5f);
        if (i % 3 == 2) store->setText(key, "value " + std::to_string(i));
    }
    store->flush();
    return store;
}

// The keys of ten int entries of filledStore(), built once so the loops time the store only.
std::vector<std::string> tenIntKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 10; ++i) keys.push_back("station.pump" + std::to_string(i * 3) + ".level");
    return keys;
}

void BM_GetInt(benchmark::State& state) {
    BenchDir dir;
    auto store = filledStore(dir.path);
    const std::string key = "station.pump99.level";  // an int key in the middle of the set
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key, -1));
    if (store->getInt(key, -1) != 99) state.SkipWithError("the key is missing");
}
BENCHMARK(BM_GetInt);

// The 10 writes are part of each iteration; BM_Set10 times them alone (they stay pending).
void BM_Flush10(benchmark::State& state) {
    BenchDir dir;
    auto store = filledStore(dir.path);
    const auto keys = tenIntKeys();
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) store->setInt(keys[i], round + i);
        if (!store->flush()) state.SkipWithError("flush failed");
        ++round;
    }
}
BENCHMARK(BM_Flush10)->Unit(benchmark::kMicrosecond);

void BM_Set10(benchmark::State& state) {
    BenchDir dir;
    auto store = filledStore(dir.path);
    const auto keys = tenIntKeys();
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) store->setInt(keys[i], round + i);
        ++round;
    }
}
BENCHMARK(BM_Set10);

}  // namespace

