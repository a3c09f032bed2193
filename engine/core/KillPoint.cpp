// The armed kill point and its pass counter.
#include "engine/core/KillPoint.h"

#include <csignal>
#include <charconv>

namespace rs {
namespace {

// Holds one armed name and its countdown for the whole process; arming again replaces both.
std::string armedName;
int passesLeft = 0;

}  // namespace

void armKillPoint(std::string name, int count) {
    armedName = std::move(name);
    passesLeft = count;
}

bool armKillPoint(std::string_view spec) {
    // Splits at the last colon, so "a:b:3" arms "a:b" with 3, while ":3", "a:0" and "a:3x" are
    // refused.
    const std::size_t colon = spec.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    int count = 0;
    const char* first = spec.data() + colon + 1;
    const char* last = spec.data() + spec.size();
    const auto [end, ec] = std::from_chars(first, last, count);
    if (ec != std::errc() || end != last || count < 1) return false;
    armKillPoint(std::string(spec.substr(0, colon)), count);
    return true;
}

void killPoint(std::string_view name) {
    if (passesLeft <= 0 || name != armedName) return;
    // SIGKILL cannot be caught, so no destructor or buffer flush runs.
    if (--passesLeft == 0) std::raise(SIGKILL);
}

}  // namespace rs
