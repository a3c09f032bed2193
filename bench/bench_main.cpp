// The benchmark executable's entry point; each bench_*.cpp adds its benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
