// Unbiased integer draws by rejection; float draws over 2^24 + 1 evenly spaced steps so both
// ends of the range can come up.
#include "engine/core/Random.h"

namespace rs {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    constexpr std::uint64_t kSteps = (1u << 24);
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % (kSteps + 1));
    std::uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<float>(static_cast<double>(r % (kSteps + 1)) / static_cast<double>(kSteps));
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // lo + (hi - lo) * 1 can round below hi, so the top draw is mapped to hi itself.
    float u = value();
    if (u >= 1.0f) return hi;
    float v = lo + (hi - lo) * u;
    return v > hi ? hi : v;
}

}  // namespace rs
