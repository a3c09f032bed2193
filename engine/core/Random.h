// The game's one seedable random generator.
// Integer ranges exclude the upper bound; float ranges include both ends.
// The draws are computed here (not by std distributions) so a seed replays identically everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace rs {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform integer in [lo, hi); returns lo when hi <= lo.
    int range(int lo, int hi);
    // Uniform float in [lo, hi], both ends reachable; returns lo when hi <= lo.
    float range(float lo, float hi);
    // Uniform float in [0, 1].
    float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace rs
