// Log backed by spdlog's thread-safe console sink, plus a locked history ring for queries.
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace rs::log {
namespace {

// Puts each message into a bounded in-memory history and, while the console is enabled, on stderr
// through spdlog. The console level filters stderr only, so queries still see debug lines. One
// mutex guards the history and the console flag.
constexpr std::size_t kHistoryLimit = 20000;

struct State {
    std::mutex mutex;
    std::deque<std::string> history;
    std::shared_ptr<spdlog::logger> console;
    bool consoleEnabled = true;

    State() {
        console = spdlog::stderr_color_mt("roadside");
        console->set_pattern("[%L] %v");
        console->set_level(spdlog::level::info);
    }
};

// Built on first use, so logging also works during static initialisation.
State& state() {
    static State s;
    return s;
}

spdlog::level::level_enum toSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warn: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void write(LogLevel level, std::string_view message) {
    State& s = state();
    bool console;
    {
        std::lock_guard lock(s.mutex);
        s.history.emplace_back(message);
        if (s.history.size() > kHistoryLimit) s.history.pop_front();
        // Copied under the lock so the slower console write can happen after it is released.
        console = s.consoleEnabled;
    }
    // Passed as an argument, so braces in the message are not parsed as a format.
    if (console) s.console->log(toSpd(level), "{}", message);
}

void setConsoleLevel(LogLevel level) { state().console->set_level(toSpd(level)); }

void setConsoleEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().consoleEnabled = enabled;
}

// Must not hold the mutex: historyCount locks it, and it is not recursive.
bool historyContains(std::string_view needle) { return historyCount(needle) > 0; }

// Counts matching lines, not occurrences; an empty needle matches every line.
int historyCount(std::string_view needle) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (const auto& line : s.history)
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> history() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Copied under the lock, so later writes leave the result unchanged.
    return {s.history.begin(), s.history.end()};
}

void clearHistory() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.history.clear();
}

}  // namespace rs::log
