// The engine's log: levelled lines, safe to write from any thread.
// Every line is also kept in a bounded in-memory history so that tests and the driver
// can ask whether a line was written ("log-expect").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rs {

enum class LogLevel { Debug, Info, Warn, Error };

namespace log {

void write(LogLevel level, std::string_view message);
inline void debug(std::string_view m) { write(LogLevel::Debug, m); }
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warn(std::string_view m) { write(LogLevel::Warn, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }

// Lines below this level are dropped from the console (the history keeps them all).
void setConsoleLevel(LogLevel level);
// When false, nothing goes to the console at all (the history still fills).
void setConsoleEnabled(bool enabled);

// True when any line written since the last clearHistory() contains `needle`.
bool historyContains(std::string_view needle);
// Number of lines since the last clearHistory() that contain `needle`.
int historyCount(std::string_view needle);
std::vector<std::string> history();
void clearHistory();

}  // namespace log
}  // namespace rs
