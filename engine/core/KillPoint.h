// Kill points for the kill tests: a named place in a write path where a headless run can be
// told (`roadside --headless --kill-at NAME:N`) to end itself by SIGKILL the Nth time it passes,
// so a test can kill the real game at an exact instant, say between a commit's writes and its
// end, that random kills would seldom hit. Unarmed, a kill point costs one comparison.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace rs {

// Arms the one kill point: the `count`th pass through `name` (1 = the first) kills the process.
void armKillPoint(std::string name, int count);
// Parses "NAME:N" (N >= 1) and arms it; false, arming nothing, when it does not parse.
bool armKillPoint(std::string_view spec);

// Marks a kill point; kills the process here when it is armed and its count has come.
void killPoint(std::string_view name);

}  // namespace rs
